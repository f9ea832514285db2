#pragma once

// CORVANE_THREAD_CHECKER is defined when the build runs under the thread checker (the thread sanitizer), so that the
// few places which tell it what it cannot see for itself are compiled only there.
#if defined(__SANITIZE_THREAD__)
#define CORVANE_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVANE_THREAD_CHECKER 1
#endif
#endif
