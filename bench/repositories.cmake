zentor_bench(repositories_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/repositories_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/MatchDays.cpp
  DEPS common_database)
