if(TARGET admin_controller)
  zentor_bench(admin_repository_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/admin_repository_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/MatchDays.cpp
    DEPS admin_controller)
endif()
