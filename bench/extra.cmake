# Benchmark-only comparison libraries.
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
target_link_libraries(dh_bench PRIVATE nlohmann_json::nlohmann_json simdjson::simdjson)
# The stand-in server's bounded server, for the request benchmark.
if(TARGET dh_stubserver)
  target_link_libraries(dh_bench PRIVATE dh_stubserver)
endif()
# The sample bundle, for the cold start benchmark.
if(TARGET dh_sample_bundle)
  add_dependencies(dh_bench dh_sample_bundle)
  target_compile_definitions(dh_bench PRIVATE DH_SAMPLE_BUNDLE="${CMAKE_BINARY_DIR}/fixtures/bundle.duskhollow")
endif()
