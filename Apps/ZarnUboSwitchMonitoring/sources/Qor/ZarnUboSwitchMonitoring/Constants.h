/*
 * Command-line option names and default values for the monitoring daemon. The help and version
 * flags each have a long and a short spelling, and the remaining names are plain words ending in a
 * colon.
 */
#pragma once

namespace Qor::ZarnUboSwitchMonitoring::Constants
{

inline constexpr char LONG_HELP_ARG[] = "--help";
inline constexpr char SHORT_HELP_ARG[] = "-h";
inline constexpr char LONG_VERSION_ARG[] = "--version";
inline constexpr char SHORT_VERSION_ARG[] = "-v";
// Each of these names ends in a colon, unlike the help and version flags above.
inline constexpr char LOGGER_CONFIGURATIONS_PATH_ARG[] = "logger_configurations_path:";
inline constexpr char REDIRECT_OUTPUT_ARG[] = "redirect_output:";
inline constexpr char REDIRECT_OUTPUT_SPLIT_PERIOD_ARG[] = "redirect_output_split_period:";
inline constexpr char REDIRECT_OUTPUT_FILE_SIZE_ARG[] = "redirect_output_file_size:";
inline constexpr char REMOTE_IP_ADDRESS_ARG[] = "remote_ip_address:";
inline constexpr char REMOTE_PORT_NUMBER_ARG[] = "remote_port_number:";
inline constexpr char REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG[] = "remote_ms_connection_timeout:";
inline constexpr char REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG[] = "remote_ms_receive_timeout:";
inline constexpr char LOG_LEVEL_ARG[] = "log_level:";
inline constexpr char MONITORING_PROCESSOR_MODE_ARG[] = "monitoring_processor_mode:";
inline constexpr char COLLECT_METRICS_PERIOD_ARG[] = "collect_metrics_period:";
inline constexpr char DATA_SETUP_FOLDER_ARG[] = "data_setup_folder:";
inline constexpr char OPTIONS_FILENAME_ARG[] = "options_filename:";

inline constexpr int DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD = 300;
// 26214400 is 25 * 1024 * 1024, that is 25 MiB.
inline constexpr long DEFAULT_REDIRECT_OUTPUT_FILE_SIZE = 26214400;
inline constexpr int DEFAULT_REMOTE_PORT_NUMBER = 9092;
// In milliseconds, as the option name says: 10 seconds to connect.
inline constexpr int DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND = 10000;
// 60 seconds to receive, in the same unit.
inline constexpr int DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND = 60000;
inline constexpr int DEFAULT_COLLECT_METRICS_PERIOD = 5;

} // namespace Qor::ZarnUboSwitchMonitoring::Constants
