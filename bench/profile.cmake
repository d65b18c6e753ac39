kestrun_add_bench(bench_profile
    SOURCES ProfileBench.cpp
    LIBS kestrun_startup)
