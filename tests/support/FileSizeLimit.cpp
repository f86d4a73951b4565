/*
 * Lowers only the soft RLIMIT_FSIZE, so the destructor can raise it again without privileges,
 * before SIGXFSZ gets its handler back.
 */
#include "tests/support/FileSizeLimit.h"

#include <QtTest>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(getrlimit(RLIMIT_FSIZE, &m_before) == 0);
    rlimit limit = m_before;
    limit.rlim_cur = rlim_t(bytes);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}
