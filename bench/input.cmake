zentor_bench(input_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/input_bench.cpp DEPS platform_ui)
