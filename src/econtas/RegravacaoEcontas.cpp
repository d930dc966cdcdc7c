/*
 * Writes the annual e-Contas text file again from the staged REG tables, and imports opening
 * balances into REG080 from a fixed-width file. A save first normalises the staged rows, then
 * collects lines in the context in file order (header, balances, entries, trailer) while one
 * running counter numbers them, and writes the file last. Both saves and the import take the
 * reservation first and do their database work inside one transaction callback. The routines are
 * reached by the names registered at the end.
 */
#include "RegravacaoEcontas.h"

#include "econtas/BalancoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/GeradorEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/FixedWidthReader.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

using platform::Database;

// Serves both as TIPO_DECLARACAO in REG000 and as the REG000 key of the balance and entry rows.
const QString Balanco = QStringLiteral("999");
constexpr int ItemBalanco = 19;   // "999 - Balanço Geral", the twentieth item

void informa(const QString &texto, const QString &titulo = QStringLiteral("Informação"))
{
    platform::prompt().message(titulo, texto, platform::PromptIcon::Information);
}

// "Salvar TXT", or its earlier form (anterior): no header line, the entries
// of declaration 999 alone, its closing entries of a positive amount after
// them.
class Regravacao {
public:
    Regravacao(ContextoEcontas &ctx, Database &db, bool anterior = false)
        : m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio), m_anterior(anterior)
    {
    }

    // The steps depend on their order: staged rows are changed before they are selected, and the
    // counter runs on from one step to the next, so moving a step renumbers the file.
    void executa()
    {
        // 1. The header of the annual declaration.
        if (!m_anterior && m_ctx.controles.indiceMensal == ItemBalanco) {
            // The old header rows go first, so the selection below finds the new header alone.
            // With another item chosen, the stored header is used as it stands.
            m_db.exec(QStringLiteral("DELETE FROM REG000"));
            m_ctx.ContadorSequencial = 1;
            InsereCabecalhoEcontas(m_ctx, m_db, Balanco, VersaoLayoutEcontas(m_exercicio));
        }
        // 2.-3.
        m_ctx.LinhasArquivo.clear();
        m_ctx.ContadorSequencial = m_anterior ? 0 : 1;
        if (!m_anterior) {
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO = :D"));
            q.bind(QStringLiteral("D"), Balanco).exec();
            while (q.next())
                acrescenta(MontaLinha000(RegistroEcontas::daConsulta(q)));
        }
        // 4.
        m_db.exec(QStringLiteral("UPDATE REG100 SET COD_LICITACAO = '' WHERE COD_LICITACAO IS NULL"));
        // Changes the staged rows themselves, not just the file, and so must run before the
        // entries are selected. The ten nines are replaced too, so a second save finds nothing
        // left to change here.
        m_db.exec(QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                                 "WHERE CONTA_CORRENTE = '9999999999'"));
        m_ctx.ContadorSequencial = m_anterior ? 0 : 1;
        // 5. The initial balances, then the final ones.
        etapa(QStringLiteral("Registro Tipo 080:"));
        // Two passes keep all 490 rows ahead of the 491 rows, which a single ordering by UG would
        // mix. CONTAINING matches the code anywhere in the column, so a stored '0490' is found
        // too.
        for (const char *evento : {"490", "491"}) {
            platform::Query q = m_db.query(QStringLiteral(
                "SELECT * FROM REG080 WHERE REG000 = :P AND COD_EVENTO CONTAINING '%1' ORDER BY UG, SEQUENCIAL")
                                               .arg(QLatin1String(evento)));
            q.bind(QStringLiteral("P"), Balanco).exec();
            while (q.next())
                acrescenta(MontaLinha080(RegistroEcontas::daConsulta(q), ++m_ctx.ContadorSequencial));
        }
        // 6.
        if (m_anterior) {
            // IS DISTINCT FROM also keeps rows whose BRANCO2 is null; a plain <> would drop them,
            // since comparing with null is never true.
            lancamentos(QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '999' AND BRANCO2 IS DISTINCT FROM "
                                       "'Encerramento' ORDER BY UG, REG090, TIPOREGISTRO, SEQUENCIAL"));
            lancamentos(QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '999' AND BRANCO2 = 'Encerramento' "
                                       "AND VELOTESTE > 0 ORDER BY UG, SEQUENCIAL"));
        } else {
            m_db.exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL"));
            // Deletes for good, and before the count, so a table holding only zero entries counts
            // as empty. A row with a null VELOTESTE is not matched and stays.
            m_db.exec(QStringLiteral("DELETE FROM REG100 WHERE VELOTESTE = 0"));
            // Counts entries of every declaration, not just 999, in line with the selection that
            // follows.
            if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100")).toInt() == 0) {
                informa(QStringLiteral("Não gerado econtas neste banco."));
                platform::silentAbort();
            }
            // 7.
            lancamentos(QStringLiteral("SELECT * FROM REG100 ORDER BY UG, REG000, REG090, TIPOREGISTRO, SEQUENCIAL"));
        }
        // 8.
        ++m_ctx.ContadorSequencial;
        etapa(QStringLiteral("Registro Tipo 999:"));
        // The counter was raised just before, so the trailer gets the number after the last entry:
        // a header, 3 balances and 5 entries leave it at 9, and the trailer is passed 10.
        for (const QString &linha : TrailerEcontas(m_db, Balanco, m_ctx.ContadorSequencial))
            acrescenta(linha);
        // 9.-10.
        GravaArquivoEcontas(m_ctx, ArquivoBalancoEcontas(m_ctx));
        informa(QStringLiteral("Arquivo TXT Salvo."), QStringLiteral("Salvar TXT"));
    }

private:
    // The type-090 and entry lines of a selection, each numbered on.
    void lancamentos(const QString &sql)
    {
        etapa(QStringLiteral("Registro Tipo 100:"));
        platform::Query q = m_db.query(sql);
        q.exec();
        // The column names are the same for the whole result, so they are read once and not again
        // for each row.
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        while (q.next()) {
            const RegistroEcontas r = RegistroEcontas::daConsulta(q, nomes);
            m_ctx.controles.situacao = r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")) + QLatin1Char('-')
                                       + r.texto(QStringLiteral("COD_CONTA"));
            // One number per row, whatever its type. An entry line uses it twice, as its sequence
            // and as its entry number, so type-090 lines leave gaps in the entry numbers.
            const int n = ++m_ctx.ContadorSequencial;
            // Anything other than exactly "090" is composed as a record 100.
            if (r.texto(QStringLiteral("TIPOREGISTRO")) == QLatin1String("090"))
                acrescenta(MontaLinha090(r, n));
            else
                acrescenta(MontaLinha100(r, n, n, VarianteLinha100::Regravacao, m_exercicio));
        }
    }

    void etapa(const QString &texto)
    {
        m_ctx.controles.etapa = texto;
        m_ctx.atualizaTela();
    }

    void acrescenta(const QString &linha)
    {
        m_ctx.LinhaAtual = linha;
        m_ctx.LinhasArquivo << linha;
        if (m_ctx.LinhasArquivo.size() % 256 == 0 && m_ctx.processaEventos)
            m_ctx.processaEventos();
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
    const bool m_anterior;
};

bool soDigitos(const QString &texto)
{
    // The empty test is needed because all_of is true for an empty range. Only ASCII digits pass,
    // while toInt alone would also accept a sign, as in "+5".
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}

void SalvaTxtEcontas(ContextoEcontas &ctx, Database &db)
{
    // Declared before the transaction, so it is released only after the transaction call has
    // ended, by return or by exception.
    ReservaEcontas reserva(db);
    EmTransacaoEcontas(ctx, db, [&] { Regravacao(ctx, db).executa(); });
}

void SalvaTxtAnteriorEcontas(ContextoEcontas &ctx, Database &db)
{
    ReservaEcontas reserva(db);
    // The last argument selects the earlier form; it also skips the clean-up of zero entries and
    // the empty-table check.
    EmTransacaoEcontas(ctx, db, [&] { Regravacao(ctx, db, true).executa(); });
}

QString ArquivoImportacaoSaldosEcontas()
{
    return platform::mapFixedFilePath(QStringLiteral("C:\\quarvo\\econtas\\REG080.TXT"));
}

namespace {

// Record 080 as the import reads it: type, sequence, organ, event, account and
// balance by position, "*" in the last one.
const platform::FixedWidthLayout &leiauteImportacao()
{
    // Positions count from 1, while the import cuts with mid, which counts from 0: the balance at
    // 38 is read as mid(37, 15). Keep the two in step. Position 14 belongs to no field here and is
    // therefore not checked, though the import stores it as BRANCO1.
    static const platform::FixedWidthLayout leiaute{
        LarguraLinhaEcontas,
        {{QStringLiteral("tipo de registro"), 1, 3, QStringLiteral("080")},
         {QStringLiteral("sequencial"), 4, 10, QString()},
         {QStringLiteral("órgão/unidade gestora"), 15, 10, QString()},
         {QStringLiteral("evento"), 25, 4, QString()},
         {QStringLiteral("conta"), 29, 9, QString()},
         {QStringLiteral("saldo"), 38, 15, QString()},
         {QStringLiteral("final"), LarguraLinhaEcontas, 1, QStringLiteral("*")}}};
    return leiaute;
}

}

void ImportaSaldosEcontas(ContextoEcontas &ctx, Database &db, const QString &arquivo)
{
    const QString unidade = ctx.controles.codigoUnidade.trimmed();
    if (unidade.isEmpty()) {
        informa(QStringLiteral("Informe a Unidade gestora"));
        // Set before the abort, because nothing after that call is meant to run.
        ctx.controles.focoUnidade = true;
        platform::silentAbort();
    }
    // A positive code of the managing-unit registry; the message quotes a
    // short piece of what was typed.
    bool numero = false;
    // A value too large for an int, such as 3000000000, leaves numero false. The tests below run
    // left to right, so the database is asked only about a positive number made of digits.
    const int ug = unidade.toInt(&numero);
    if (!numero || ug <= 0 || !soDigitos(unidade)
        || !db.exists(QStringLiteral("SELECT 1 FROM UNIDADEGESTORA WHERE UNICOD = :UG"), {{QStringLiteral("UG"), ug}}))
        throw ConversionError(QStringLiteral("'%1' não é um código de unidade gestora cadastrada").arg(unidade.left(40)));
    ReservaEcontas reserva(db);
    // Every line checked before anything is inserted.
    const platform::FixedWidthFile arquivoSaldos = platform::FixedWidthFile::read(arquivo);
    arquivoSaldos.check(leiauteImportacao());
    // The first three characters become the REG000 key: "999 - Balanço Geral" gives "999".
    const QString periodo = ctx.controles.periodoMensal.left(3);
    // Trimming makes blank-padded columns and fixed-width cuts compare equal. The separator keeps
    // neighbouring fields apart, so "12" with "3" differs from "1" with "23".
    const auto chave = [](const QString &orgao, const QString &evento, const QString &conta, const QString &saldo) {
        return QStringList{orgao.trimmed(), evento.trimmed(), conta.trimmed(), saldo.trimmed()}.join(QChar(0x1f));
    };
    EmTransacaoEcontas(ctx, db, [&] {
        // Holds the balances already stored for this period and unit, then each one inserted, so
        // importing the same file again adds nothing and a line repeated within the file is stored
        // once. The sequence number is not part of the key: lines that differ only there count as
        // the same.
        QSet<QString> gravadas;
        platform::Query g = db.query(QStringLiteral(
            "SELECT ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA, SALDO FROM REG080 WHERE REG000 = :P AND UG = :UG"));
        g.bind(QStringLiteral("P"), periodo).bind(QStringLiteral("UG"), ug).exec();
        while (g.next())
            gravadas.insert(chave(g.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")), g.text(QStringLiteral("COD_EVENTO")),
                                  g.text(QStringLiteral("COD_CONTA")), g.text(QStringLiteral("SALDO"))));
        platform::Query insere = db.query(QStringLiteral(
            "INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA, SALDO, "
            "BRANCO2, BRANCO3, BRANCO4, BRANCO5, BRANCO6, FINAL, REG000, VELOTESTE, UG) VALUES (:TIPO, :SEQ, :B1, :ORGAO, "
            ":EVENTO, :CONTA, :SALDO, :B200, :B200, :B200, :B200, :B147, '*', :P, :V, :UG)"));
        for (int i = 0; i < arquivoSaldos.size(); ++i) {
            const QString l = arquivoSaldos.line(i);
            // Stored as text in SALDO, and as a number in VELOTESTE after multiplying by 100:
            // 000000000012345 becomes 1234500 units. Fifteen digits times 100 still fit a 64-bit
            // integer.
            const QString saldo = l.mid(37, 15);
            const QString k = chave(l.mid(14, 10), l.mid(24, 4), l.mid(28, 9), saldo);
            if (gravadas.contains(k))
                continue;
            gravadas.insert(k);
            // The one statement is run again for each line with all its parameters bound anew;
            // B200 fills four blank columns at once.
            insere.bind(QStringLiteral("TIPO"), l.left(3))
                .bind(QStringLiteral("SEQ"), l.mid(3, 10))
                .bind(QStringLiteral("B1"), l.mid(13, 1))
                .bind(QStringLiteral("ORGAO"), l.mid(14, 10))
                .bind(QStringLiteral("EVENTO"), l.mid(24, 4))
                .bind(QStringLiteral("CONTA"), l.mid(28, 9))
                .bind(QStringLiteral("SALDO"), saldo)
                .bind(QStringLiteral("B200"), QString(200, QLatin1Char(' ')))
                .bind(QStringLiteral("B147"), QString(147, QLatin1Char(' ')))
                .bind(QStringLiteral("P"), periodo)
                .bind(QStringLiteral("V"), Currency::fromUnits(saldo.toLongLong() * 100).toDecimalString())
                .bind(QStringLiteral("UG"), ug)
                .exec();
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
    // Reached only when the transaction call returns normally; an exception skips the message.
    informa(QStringLiteral("ConCluída Importação dos Saldos da Competência."));
}

void RegistraRegravacaoEcontas()
{
    RegistraRotinaEcontas(QStringLiteral("Salvar TXT"), SalvaTxtEcontas);
    RegistraRotinaEcontas(QStringLiteral("Button13"), SalvaTxtAnteriorEcontas);
    // The import needs a file path that the routine signature lacks, so a lambda supplies it,
    // working it out at each run and not at registration.
    RegistraRotinaEcontas(QStringLiteral("Importar"), [](ContextoEcontas &ctx, Database &db) {
        ImportaSaldosEcontas(ctx, db, ArquivoImportacaoSaldosEcontas());
    });
}
