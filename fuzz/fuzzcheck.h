#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared by the fuzz targets (fuzzsupport.cpp sets the locale the tests use, so dates read
// as "M/d/yyyy"): a property that does not hold stops the run, so the fuzzer keeps the
// input that broke it.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

// The fuzzer's input as the bytes of a file.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
