# Benchmark-only comparison libraries.
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
target_link_libraries(dh_bench PRIVATE nlohmann_json::nlohmann_json simdjson::simdjson)
