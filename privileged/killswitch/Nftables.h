// Runs nftables transactions in this process through libnftables, the library the nft
// command is built on: no program is started, and a transaction is applied as a whole or
// not at all.
#pragma once

#include <QString>

struct nft_ctx;

class Nftables
{
public:
    Nftables();
    ~Nftables();
    Nftables(const Nftables &) = delete;
    Nftables &operator=(const Nftables &) = delete;

    // Does the library's one-time work ahead (its first exchange with the kernel, its
    // parser's tables, its cache of the ruleset) by checking the commands without applying
    // them; changes nothing.
    void prepare(const QString &commands);
    // Applies the commands. False with nftables' own error text on failure.
    bool run(const QString &commands, QString *error);

private:
    nft_ctx *m_context;
};
