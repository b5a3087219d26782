# The six host-layer native methods are exported under JNI's names for the configured classes.
# Run: cmake -DLIB=<library> -DPREFIX=Java_<mangled package> -P check_exports.cmake
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm -D failed on ${LIB}")
endif()
foreach(sym HostBridge_getMountFilePath HostAlert_alertDidDismiss HostBridge_isAdColonyAdAvailable
            HostBridge_AdColonyVideoShown HostBridge_saveShareCallback HostBridge_ScaleMyView)
  if(NOT symbols MATCHES " T ${PREFIX}_${sym}\n")
    message(FATAL_ERROR "${LIB} does not export ${PREFIX}_${sym}:\n${symbols}")
  endif()
endforeach()
message(STATUS "the six native methods are exported as ${PREFIX}_...")
