# cmake -DPROBE=<executable> -P check_exports.cmake
# Fails unless every exported member of AutoMeasurement is in the probe's dynamic symbols.
execute_process(COMMAND nm -D --defined-only -C ${PROBE}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROBE}")
endif()
set(members
  "AutoMeasurement::AutoMeasurement()"
  "AutoMeasurement::operator=(AutoMeasurement const&)"
  "AutoMeasurement::measure("
  "AutoMeasurement::buildROI("
  "AutoMeasurement::findExtremePoints("
  "AutoMeasurement::setBlur(double)"
  "AutoMeasurement::setEdgeDetectorWidth(int)"
  "AutoMeasurement::setThickness(int)"
  "AutoMeasurement::setThreshold(double)")
set(missing "")
foreach(member IN LISTS members)
  string(FIND "${symbols}" "${member}" at)
  if(at EQUAL -1)
    list(APPEND missing "${member}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not exported: ${missing}")
endif()
message(STATUS "all AutoMeasurement members exported")
