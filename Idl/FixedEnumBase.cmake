# Gives every generated enum the fixed underlying type int, so that any 32-bit
# value read from the wire or copied in a record is a valid value of its enum
# type (printed as its number when it has no name), never undefined behaviour.
# Usage: cmake -DHEADERS=<file;file...> -P FixedEnumBase.cmake
foreach(header IN LISTS HEADERS)
  if(NOT EXISTS "${header}")
    message(FATAL_ERROR "Generated header missing: ${header}")
  endif()
  file(READ "${header}" text)
  string(REPLACE "  enum type {" "  enum type : int {" fixed "${text}")
  if(NOT fixed STREQUAL text)
    file(WRITE "${header}" "${fixed}")
  endif()
endforeach()
