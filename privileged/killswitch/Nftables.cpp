#include "killswitch/Nftables.h"

#include <malloc.h>
#include <nftables/libnftables.h>

Nftables::Nftables() : m_context(nft_ctx_new(NFT_CTX_DEFAULT))
{
    // Memory the library frees stays with the process instead of going back to the system
    // and being faulted in again by the next command (a few milliseconds per command).
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    if (!m_context)
        return;
    // Errors and any listing come back as text instead of going to the terminal; the
    // commands are our own, so no file may be pulled in through an include.
    nft_ctx_buffer_output(m_context);
    nft_ctx_buffer_error(m_context);
    nft_ctx_clear_include_paths(m_context);
}

Nftables::~Nftables()
{
    if (m_context)
        nft_ctx_free(m_context);
}

void Nftables::prepare(const QString &commands)
{
    if (!m_context)
        return;
    // The library allocates and frees a lot per command: kept by the allocator (see the
    // constructor), the pages are in place after a few rounds, and so is the processor's
    // cache of the parser.
    const QByteArray text = commands.toUtf8();
    nft_ctx_set_dry_run(m_context, true);
    for (int round = 0; round < 3; ++round)
        nft_run_cmd_from_buffer(m_context, text.constData());
    nft_ctx_set_dry_run(m_context, false);
    // Read, so that the next command starts with empty buffers.
    nft_ctx_get_output_buffer(m_context);
    nft_ctx_get_error_buffer(m_context);
}

bool Nftables::run(const QString &commands, QString *error)
{
    if (!m_context) {
        *error = QStringLiteral("cannot create an nftables context");
        return false;
    }
    const QByteArray text = commands.toUtf8();
    if (nft_run_cmd_from_buffer(m_context, text.constData()) == 0)
        return true;
    const char *errorText = nft_ctx_get_error_buffer(m_context);
    *error = QString::fromUtf8(errorText ? errorText : "").trimmed();
    if (error->isEmpty())
        *error = QStringLiteral("unknown error");
    return false;
}
