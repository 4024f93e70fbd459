# Packs every <table>.csv of SOURCE_DIR into the zip archive OUTPUT as the entry <table>, its bytes
# unchanged (CR LF line ends stay). Run as: cmake -DSOURCE_DIR=... -DOUTPUT=... -P pack-bundle.cmake
if(NOT SOURCE_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "pack-bundle: SOURCE_DIR and OUTPUT are required")
endif()
file(GLOB tables RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.csv")
if(NOT tables)
  message(FATAL_ERROR "pack-bundle: no tables in ${SOURCE_DIR}")
endif()
list(SORT tables)
# The zip is made from inside the entries' folder: a relative output is taken from here first.
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)

# The entries are named by the table alone: copy each file under that name, then zip the copies.
set(stage "${OUTPUT}.entries")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
set(names)
foreach(table IN LISTS tables)
  string(REGEX REPLACE "\\.csv$" "" name "${table}")
  file(COPY_FILE "${SOURCE_DIR}/${table}" "${stage}/${name}")
  list(APPEND names "${name}")
endforeach()

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT}.tmp" --format=zip --mtime=2020-07-20 -- ${names}
  WORKING_DIRECTORY "${stage}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pack-bundle: zip failed (${result})")
endif()
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE_RECURSE "${stage}")
