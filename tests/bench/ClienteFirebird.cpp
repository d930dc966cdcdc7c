/*
 * Scans a Firebird database directly through the engine's object interface and can feed the rows
 * it reads into an insert on the way. The constructor attaches, and varre then runs a select in
 * the transaction inicia opened or, if there is none, in one it starts and commits itself. The
 * attachment, the current transaction, the status and the prepared statements live in Estado and
 * are shared by the methods. An engine error ends the process through Falha, except in the
 * destructor, which ignores it.
 */
#include "ClienteFirebird.h"

#include "platform/EngineRoot.h"

#include <QDate>
#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>
#include <firebird/Interface.h>
#include <vector>

namespace bench {

using namespace Firebird;

namespace {

// Prints the engine's message and exits with code 2. std::exit does not unwind the stack, so the
// client's destructor does not run on this path.
struct Falha {
    [[noreturn]] static void mostra(const FbException &e)
    {
        char texto[1024];
        fb_get_master_interface()->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        std::fprintf(stderr, "cliente Firebird: %s\n", texto);
        std::exit(2);
    }
};

// Where a column sits in the row's message: posicao and nulo are byte offsets of its value and of
// its null flag. escalaSinal is the engine's scale, negative for decimals, so -2 means two places.
struct Coluna {
    unsigned tipo, escala, tamanho, posicao, nulo;
    int escalaSinal;
};

QString textoEscalado(qint64 v, int casas)
{
    if (casas <= 0)
        return QString::number(v);
    // Padding to one digit more than the decimals leaves a digit before the point: 5 with two
    // places becomes 005 and then 0.05. The sign is put back last, so -5 gives -0.05.
    QString t = QString::number(v < 0 ? -v : v).rightJustified(casas + 1, u'0');
    t.insert(t.size() - casas, u'.');
    return v < 0 ? u'-' + t : t;
}

} // namespace

struct ClienteFirebird::Estado {
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper status{master->getStatus()};
    IAttachment *banco = nullptr;
    ITransaction *transacao = nullptr;
    // Owns the statements, keyed by their SQL text, until the destructor frees them; a repeated
    // scan skips the preparation.
    QHash<QString, IStatement *> preparadas;
    QStringDecoder ansi{"windows-1252"};

    IStatement *prepara(const QString &sql)
    {
        // A reference into the hash, so the pointer assigned below is stored there. Preparing uses
        // the current transaction, which varre makes sure is open.
        IStatement *&s = preparadas[sql];
        if (!s)
            s = banco->prepare(&status, transacao, 0, sql.toLatin1().constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        return s;
    }
};

ClienteFirebird::ClienteFirebird(const QString &banco) : d(std::make_unique<Estado>())
{
    platform::prepareEmbeddedEngine();
    try {
        IXpbBuilder *dpb = d->master->getUtilInterface()->getXpbBuilder(&d->status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&d->status, isc_dpb_user_name, "SYSDBA");
        // The same character set the ansi decoder expects; changing one without the other would
        // garble accented text.
        dpb->insertString(&d->status, isc_dpb_lc_ctype, "WIN1252");
        d->banco = d->master->getDispatcher()->attachDatabase(&d->status, banco.toUtf8().constData(),
                                                              dpb->getBufferLength(&d->status), dpb->getBuffer(&d->status));
        // Disposed only after attaching, because the buffer passed to attachDatabase belongs to
        // the builder.
        dpb->dispose();
    } catch (const FbException &e) {
        Falha::mostra(e);
    }
}

ClienteFirebird::~ClienteFirebird()
{
    // Statements go first, then a transaction left open is rolled back, then the attachment
    // closes. The status is disposed last because these calls use it. Nothing may be thrown out of
    // a destructor, hence the empty catch.
    try {
        for (IStatement *s : std::as_const(d->preparadas))
            s->free(&d->status);
        if (d->transacao)
            d->transacao->rollback(&d->status);
        d->banco->detach(&d->status);
    } catch (const FbException &) {
    }
    d->status.dispose();
}

// Call it with no transaction open: the pointer is overwritten, and the earlier transaction would
// be lost.
void ClienteFirebird::inicia()
{
    try {
        d->transacao = d->banco->startTransaction(&d->status, 0, nullptr);
    } catch (const FbException &e) {
        Falha::mostra(e);
    }
}

void ClienteFirebird::confirma()
{
    try {
        d->transacao->commit(&d->status);
        // Cleared so that the next varre starts its own transaction and the destructor does not
        // roll back a finished one.
        d->transacao = nullptr;
    } catch (const FbException &e) {
        Falha::mostra(e);
    }
}

// Returns the number of rows read. The first inserir rows are also inserted when an insert is
// given, and linhas, if not null, receives each row as text with a comma after each value.
qint64 ClienteFirebird::varre(const QString &selecao, QStringList *linhas, const QString &insercao, qint64 inserir)
{
    const bool propria = !d->transacao;
    if (propria)
        inicia();
    qint64 n = 0;
    try {
        IStatement *s = d->prepara(selecao);
        IStatement *ins = insercao.isEmpty() ? nullptr : d->prepara(insercao);
        IMessageMetadata *saida = s->getOutputMetadata(&d->status);
        const unsigned colunas = saida->getCount(&d->status);
        std::vector<Coluna> cs(colunas);
        for (unsigned i = 0; i < colunas; ++i)
            cs[i] = {saida->getType(&d->status, i), 0, saida->getLength(&d->status, i),
                     saida->getOffset(&d->status, i), saida->getNullOffset(&d->status, i),
                     saida->getScale(&d->status, i)};
        // The insert takes the select's message, cut to the columns it has.
        IMessageMetadata *entrada = nullptr;
        // Built from the select's metadata, so the fetched buffer is passed to the insert as it
        // stands, with no copying by column. A select of 10 columns and an insert of 8 parameters
        // use the first 8, so the parameters must follow the select's order.
        if (ins) {
            IMessageMetadata *parametros = ins->getInputMetadata(&d->status);
            const unsigned n = parametros->getCount(&d->status);
            parametros->release();
            IMetadataBuilder *b = saida->getBuilder(&d->status);
            if (n < colunas)
                b->truncate(&d->status, n);
            entrada = b->getMetadata(&d->status);
            b->release();
        }
        // One buffer holds the current row and is overwritten by each fetch.
        std::vector<unsigned char> mensagem(saida->getMessageLength(&d->status));
        IResultSet *cursor = s->openCursor(&d->status, d->transacao, nullptr, nullptr, saida, 0);
        unsigned char *m = mensagem.data();
        while (cursor->fetchNext(&d->status, m) == IStatus::RESULT_OK) {
            ++n;
            if (ins && n <= inserir)
                ins->execute(&d->status, d->transacao, entrada, m, nullptr, nullptr);
            // Without a list nothing is decoded, so the scan costs little beyond the fetches.
            if (!linhas)
                continue;
            QString l;
            for (const Coluna &c : cs) {
                const unsigned char *v = m + c.posicao;
                // A nonzero flag means null: the value is skipped, but its comma is still added,
                // so the columns keep their places.
                if (!*reinterpret_cast<const short *>(m + c.nulo)) {
                    switch (c.tipo) {
                    // A varying text starts with a two-byte length, then its bytes; a fixed one
                    // takes its full declared length, padding included.
                    case SQL_VARYING:
                        l += d->ansi(QByteArrayView(reinterpret_cast<const char *>(v) + 2,
                                                    *reinterpret_cast<const ISC_USHORT *>(v)));
                        break;
                    case SQL_TEXT: l += d->ansi(QByteArrayView(reinterpret_cast<const char *>(v), c.tamanho)); break;
                    case SQL_SHORT: l += textoEscalado(*reinterpret_cast<const short *>(v), -c.escalaSinal); break;
                    case SQL_LONG: l += textoEscalado(*reinterpret_cast<const ISC_LONG *>(v), -c.escalaSinal); break;
                    case SQL_INT64: l += textoEscalado(*reinterpret_cast<const ISC_INT64 *>(v), -c.escalaSinal); break;
                    case SQL_DOUBLE: l += QString::number(*reinterpret_cast<const double *>(v)); break;
                    case SQL_TYPE_DATE:
                        // Firebird counts days from 17 November 1858, which is Julian day 2400001
                        // for Qt, so a stored 0 becomes 1858-11-17.
                        l += QDate::fromJulianDay(*reinterpret_cast<const ISC_DATE *>(v) + 2400001).toString(Qt::ISODate);
                        break;
                    default: break;
                    }
                }
                l += u',';
            }
            linhas->append(l);
        }
        cursor->close(&d->status);
        if (entrada)
            entrada->release();
        saida->release();
    } catch (const FbException &e) {
        Falha::mostra(e);
    }
    // Commits only a transaction started here; a caller that used inicia still has to call
    // confirma to keep the inserted rows.
    if (propria)
        confirma();
    return n;
}

}
