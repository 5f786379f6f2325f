#include "killswitch/Nftables.h"

#include <nftables/libnftables.h>

Nftables::Nftables() : m_context(nft_ctx_new(NFT_CTX_DEFAULT))
{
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

void Nftables::prepare()
{
    if (m_context && nft_run_cmd_from_buffer(m_context, "list tables") == 0)
        nft_ctx_get_output_buffer(m_context); // read, so the next command starts empty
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
