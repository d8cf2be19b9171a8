# The embedded Firestore backend: the day query through the index against a full scan, and a 500-write batch.
zentor_bench(firestore_bench SOURCES firestore_bench.cpp DEPS platform_firestore SQLite::SQLite3)
