# The fuzz targets (fuzz/<name>.cpp, one program each) and what they share
# (fuzz/common/); the test suite replays the same checks on their seeds.
set(HALCYON_FUZZ_TARGETS
  band
  design
  device_file
  field_reader
  kestrel_session
  matching_session
  number_format
  parts_csv
  prompt_loop
  touchstone
  typed_line
)
set(HALCYON_FUZZ_COMMON
  ${CMAKE_SOURCE_DIR}/fuzz/common/session.cpp
  ${CMAKE_SOURCE_DIR}/fuzz/common/xml_check.cpp
)
