// SPDX-License-Identifier: GPL-3.0-or-later
// libzip, loaded when a packed test is first read rather than when the program starts: started
// without a test, the program opens no file it did not open before the one-file tests came, and
// its start pays nothing for them. The functions the test reader calls are defined here and call
// libzip's own, found with dlopen and dlsym at their first call; the program links with
// --as-needed, so that libzip is not among the libraries loaded at start. A libzip function the
// reader comes to call that is missing here brings libzip back at start; the test
// command_line.StartUp.NeedsNoLibzip says so.
#include <dlfcn.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>

namespace {

// libzip's libcrypto is bound at load (BIND_NOW): every one of its symbols is looked up when it
// comes in. With RTLD_DEEPBIND the lookups try libzip's own libraries before the program's Qt
// and ICU, which most of them never find; the sanitizers' runtime cannot take that flag.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kOwnLibrariesFirst = 0;
#else
constexpr int kOwnLibrariesFirst = RTLD_DEEPBIND;
#endif

void* libzip() {
    static void* const library = [] {
        void* opened = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL | kOwnLibrariesFirst);
        if (opened == nullptr) {
            std::fprintf(stderr, "miv: %s\n", dlerror());
            std::exit(EXIT_FAILURE);
        }
        return opened;
    }();
    return library;
}

template <typename Function>
Function* libzipFunction(const char* name) {
    void* found = dlsym(libzip(), name);
    if (found == nullptr) {
        std::fprintf(stderr, "miv: libzip has no %s\n", name);
        std::exit(EXIT_FAILURE);
    }
    return reinterpret_cast<Function*>(found);
}

}  // namespace

#define MIV_FROM_LIBZIP(Return, name, Parameters, Arguments)            \
    Return name Parameters {                                            \
        static const auto real = libzipFunction<decltype(name)>(#name); \
        return real Arguments;                                          \
    }

extern "C" {

MIV_FROM_LIBZIP(int, zip_close, (zip_t * a), (a))
MIV_FROM_LIBZIP(int, zip_compression_method_supported, (zip_int32_t a, int b), (a, b))
MIV_FROM_LIBZIP(void, zip_discard, (zip_t * a), (a))
MIV_FROM_LIBZIP(int, zip_error_code_zip, (const zip_error_t* a), (a))
MIV_FROM_LIBZIP(void, zip_error_fini, (zip_error_t * a), (a))
MIV_FROM_LIBZIP(void, zip_error_init, (zip_error_t * a), (a))
MIV_FROM_LIBZIP(const char*, zip_error_strerror, (zip_error_t * a), (a))
MIV_FROM_LIBZIP(int, zip_fclose, (zip_file_t * a), (a))
MIV_FROM_LIBZIP(zip_int64_t, zip_file_add,
                (zip_t * a, const char* b, zip_source_t* c, zip_flags_t d), (a, b, c, d))
MIV_FROM_LIBZIP(int, zip_file_get_external_attributes,
                (zip_t * a, zip_uint64_t b, zip_flags_t c, zip_uint8_t* d, zip_uint32_t* e),
                (a, b, c, d, e))
MIV_FROM_LIBZIP(int, zip_file_set_mtime, (zip_t * a, zip_uint64_t b, time_t c, zip_flags_t d),
                (a, b, c, d))
MIV_FROM_LIBZIP(zip_error_t*, zip_file_get_error, (zip_file_t * a), (a))
MIV_FROM_LIBZIP(const char*, zip_file_strerror, (zip_file_t * a), (a))
MIV_FROM_LIBZIP(zip_file_t*, zip_fopen_index, (zip_t * a, zip_uint64_t b, zip_flags_t c), (a, b, c))
MIV_FROM_LIBZIP(zip_int64_t, zip_fread, (zip_file_t * a, void* b, zip_uint64_t c), (a, b, c))
MIV_FROM_LIBZIP(const char*, zip_get_name, (zip_t * a, zip_uint64_t b, zip_flags_t c), (a, b, c))
MIV_FROM_LIBZIP(zip_error_t*, zip_get_error, (zip_t * a), (a))
MIV_FROM_LIBZIP(zip_int64_t, zip_get_num_entries, (zip_t * a, zip_flags_t b), (a, b))
MIV_FROM_LIBZIP(zip_int64_t, zip_name_locate, (zip_t * a, const char* b, zip_flags_t c), (a, b, c))
MIV_FROM_LIBZIP(zip_t*, zip_open_from_source, (zip_source_t * a, int b, zip_error_t* c), (a, b, c))
MIV_FROM_LIBZIP(int, zip_set_file_compression,
                (zip_t * a, zip_uint64_t b, zip_int32_t c, zip_uint32_t d), (a, b, c, d))
MIV_FROM_LIBZIP(zip_source_t*, zip_source_buffer, (zip_t * a, const void* b, zip_uint64_t c, int d),
                (a, b, c, d))
MIV_FROM_LIBZIP(zip_source_t*, zip_source_buffer_create,
                (const void* a, zip_uint64_t b, int c, zip_error_t* d), (a, b, c, d))
MIV_FROM_LIBZIP(int, zip_source_close, (zip_source_t * a), (a))
MIV_FROM_LIBZIP(void, zip_source_free, (zip_source_t * a), (a))
MIV_FROM_LIBZIP(void, zip_source_keep, (zip_source_t * a), (a))
MIV_FROM_LIBZIP(int, zip_source_open, (zip_source_t * a), (a))
MIV_FROM_LIBZIP(zip_int64_t, zip_source_read, (zip_source_t * a, void* b, zip_uint64_t c),
                (a, b, c))
MIV_FROM_LIBZIP(int, zip_stat_index, (zip_t * a, zip_uint64_t b, zip_flags_t c, zip_stat_t* d),
                (a, b, c, d))
MIV_FROM_LIBZIP(void, zip_stat_init, (zip_stat_t * a), (a))
MIV_FROM_LIBZIP(const char*, zip_strerror, (zip_t * a), (a))

}  // extern "C"
