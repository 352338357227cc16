/*
 * Holds the command-line keys and the built-in defaults that the parser, the Parameters structure
 * and the usage text all share. Keys are matched against arguments by prefix, in the order of the
 * parser's table. The defaults double as fallbacks when a numeric value cannot be converted.
 */
#pragma once

namespace Qor
{
namespace ZarnUboSwitchManager
{
namespace Constants
{

// The manager's command-line flags and keys; the parser and the usage text
// both use these, so the two always agree.
constexpr char const LONG_VERSION_ARG[] = "--version";
// Flags are matched by prefix as well, so "-vx" or "-verbose" counts as the version flag and "-hx"
// counts as help.
constexpr char const SHORT_VERSION_ARG[] = "-v";
constexpr char const LONG_HELP_ARG[] = "--help";
constexpr char const SHORT_HELP_ARG[] = "-h";
// Each key ends in a colon, and its value is the rest of the argument, as in
// local_port_number:9090 with no blank between. The colon also keeps one key from being a prefix
// of another, as with redirect_output: and redirect_output_split_period:.
constexpr char const LOGGER_CONFIGURATIONS_PATH_ARG[] = "logger_configurations_path:";
constexpr char const REDIRECT_OUTPUT_ARG[] = "redirect_output:";
constexpr char const REDIRECT_OUTPUT_SPLIT_PERIOD_ARG[] = "redirect_output_split_period:";
constexpr char const REDIRECT_OUTPUT_FILE_SIZE_ARG[] = "redirect_output_file_size:";
constexpr char const LOCAL_PORT_NUMBER_ARG[] = "local_port_number:";
constexpr char const LOCAL_SECOND_PORT_NUMBER_ARG[] = "local_second_port_number:";
constexpr char const LOCAL_MONITORING_PORT_NUMBER_ARG[] = "local_monitoring_port_number:";
constexpr char const REMOTE_IP_ADDRESS_ARG[] = "remote_ip_address:";
constexpr char const REMOTE_PORT_NUMBER_ARG[] = "remote_port_number:";
// The key texts read remote_ms_..., which differs from the constant names' spelling.
constexpr char const REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG[] = "remote_ms_connection_timeout:";
constexpr char const REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG[] = "remote_ms_receive_timeout:";
constexpr char const LOG_LEVEL_ARG[] = "log_level:";
constexpr char const RUNNING_MODE_ARG[] = "running_mode:";
constexpr char const DATA_SETUP_FOLDER_ARG[] = "data_setup_folder:";
constexpr char const OPTIONS_FILENAME_ARG[] = "options_filename:";
constexpr char const SWITCH_MONITORING_OPTIONS_FILENAME_ARG[] = "switch_monitoring_options_filename:";
constexpr char const INITIAL_THREAD_POOL_SIZE_ARG[] = "initial_thread_pool_size:";
constexpr char const MAXIMUM_THREAD_POOL_SIZE_ARG[] = "maximum_thread_pool_size:";

// Built-in defaults; also the fallback of a number that cannot be converted.
constexpr int DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD = 300;
// 26214400 bytes is 25 times 1024 times 1024, that is 25 MiB.
constexpr long DEFAULT_REDIRECT_OUTPUT_FILE_SIZE = 26214400;
constexpr int DEFAULT_LOCAL_PORT_NUMBER = 9090;
constexpr int DEFAULT_LOCAL_SECOND_PORT_NUMBER = 9091;
constexpr int DEFAULT_LOCAL_MONITORING_PORT_NUMBER = 9092;
// The backend switch daemon's own port.
constexpr int DEFAULT_REMOTE_PORT_NUMBER = 1976;
// 10 seconds to connect and 60 seconds to receive.
constexpr int DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND = 10000;
constexpr int DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND = 60000;
// These are held as short, which selects the short StringToInt overload for the two thread-pool
// keys.
constexpr short DEFAULT_INITIAL_THREAD_POOL_SIZE = 5;
constexpr short DEFAULT_MAXIMUM_THREAD_POOL_SIZE = 10;

// These are the bounds that ToPortNumber checks, so port 0 and port 65536 are both refused.
constexpr int MINIMUM_PORT_NUMBER = 1;
constexpr int MAXIMUM_PORT_NUMBER = 65535;

} // namespace Constants
} // namespace ZarnUboSwitchManager
} // namespace Qor
