# Debian packages the whole tree builds against.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(THRIFT REQUIRED IMPORTED_TARGET thrift)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(AUGEAS REQUIRED IMPORTED_TARGET augeas)
find_program(THRIFT_COMPILER thrift REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
