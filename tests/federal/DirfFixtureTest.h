/*
 * Builds the rows the DIRF tests run on and reads back what a run leaves behind. The rows go
 * through insere, which turns a table name and column/value pairs into one INSERT with bound
 * values; pessoa, empenho, pagamento and movimento fix the column names on top of it. exercicio
 * calls base itself and then adds the rest, so a test uses one or the other on a fresh database,
 * or the same codes would be inserted twice. contexto gives settings that match these rows, and
 * after a run linhasDe reads a written file and linhasDirf the DIRF table.
 */
#pragma once
// A small exercise for the DIRF runs: the entity, four organs (three sharing a
// CNPJ), natural and legal persons, their commitments, payments, remains to
// pay, extra-budget movements and cost-centre retentions.
#include "federal/DirfArquivo.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace dirf_teste {

using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;

// Table and column names are spliced into the SQL text, so they must be literals of the tests; the
// values are bound. With the columns CODDEC and CPF the text ends in (CODDEC, CPF) VALUES
// (:CODDEC, :CPF), each placeholder being named after its column.
inline void insere(platform::Database &db, const QString &tabela, const platform::Params &valores)
{
    QStringList colunas;
    QStringList marcas;
    for (const auto &[coluna, valor] : valores) {
        colunas << coluna;
        marcas << u':' + coluna;
    }
    ExecutaTeste(db, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tabela, colunas.join(u", "_s), marcas.join(u", "_s)),
                 valores);
}

// The document goes to PESCPF when tipo is 2 and to PESCNPJ for any other value; the other column
// is left out of the INSERT.
inline void pessoa(platform::Database &db, int cod, int tipo, const QString &doc, const QString &nome)
{
    insere(db, u"PESSOA"_s,
           {{u"PESCOD"_s, cod}, {u"PESTIPO"_s, tipo}, {tipo == 2 ? u"PESCPF"_s : u"PESCNPJ"_s, doc},
            {u"PESNOME"_s, nome}});
}

inline void empenho(platform::Database &db, int cod, int pessoa, const QString &natureza, const QString &orgao)
{
    insere(db, u"EMPENHO"_s,
           {{u"EMPCOD"_s, cod}, {u"EMPNUMERO"_s, QString::number(cod)}, {u"EMPPESSOA"_s, pessoa},
            {u"EMPNATUREZA"_s, natureza}, {u"EMPORGAO"_s, orgao}, {u"EMPUNIDADE"_s, u"01"_s}});
}

// valor is decimal text such as "2500.00", parsed straight to Currency so that no cents pass
// through a double. With folha the payment date is also stored as PAGFOLHACOMP.
inline void pagamento(platform::Database &db, int cod, int empenho, const QDate &data, const char *valor,
                      bool folha = false)
{
    platform::Params v{{u"PAGCOD"_s, cod}, {u"PAGEMPENHO"_s, empenho}, {u"PAGDATA"_s, data},
                       {u"PAGVALOR"_s, QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}};
    if (folha)
        v.emplace_back(u"PAGFOLHACOMP"_s, data);
    insere(db, u"PAGAMENTO"_s, v);
}

// An extra-budget movement: a retention (talao) on an account, or an expense (processo).
inline void movimento(platform::Database &db, int cod, int pessoa, int conta, const QDate &data, const char *valor,
                      const QString &orgao, const QString &talao, const QString &processo = {}, int pagamento = 0,
                      int rpPagamento = 0)
{
    platform::Params v{{u"MOECOD"_s, cod},
                       {u"MOEPESSOA"_s, pessoa},
                       {u"MOEDATA"_s, data},
                       {u"MOEVALOR"_s, QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
                       {u"MOEORGAO"_s, orgao}};
    // Zero or an empty string means "not given": the column is then left out of the INSERT instead
    // of being stored as 0 or as empty text, which would look like a link to a row.
    if (conta)
        v.emplace_back(u"MOECONTAEXTRA"_s, conta);
    if (!talao.isEmpty())
        v.emplace_back(u"MOETALAORECEITA"_s, talao);
    if (!processo.isEmpty())
        v.emplace_back(u"MOEPROCESSODESPESA"_s, processo);
    if (pagamento)
        v.emplace_back(u"MOEPAGAMENTO"_s, pagamento);
    if (rpPagamento)
        v.emplace_back(u"MOERPPAGAMENTO"_s, rpPagamento);
    insere(db, u"MOVIMENTO_EXTRA"_s, v);
}

inline QVariant valor(const char *texto)
{
    return QVariant::fromValue(Currency::fromString(QString::fromLatin1(texto)));
}

// The entity, organs and accounts every case shares.
inline void base(platform::Database &db)
{
    insere(db, u"ENTIDADE"_s,
           {{u"ENTCOD"_s, 1}, {u"ENTNOME"_s, u"PREFEITURA MUNICIPAL DE TESTE"_s}, {u"ENTCNPJ"_s, u"12345678000195"_s},
            {u"ENTTIPO"_s, 1}, {u"ENTEXERCICIO"_s, 2023}, {u"ENTUF"_s, u"CE"_s}});
    // Organs 01 to 03 share a CNPJ and 04 has its own, so a test can tell a choice by organ from a
    // choice by CNPJ. The names hold accented letters, hence fromUtf8 below.
    const struct {
        const char *codigo, *cnpj, *nome;
    } orgaos[] = {{"01", "11222333000144", "Secretaria de Saúde - Fundo"},
                  {"02", "11222333000144", "Secretaria de Educação"},
                  {"03", "11222333000144", "Gabinete"},
                  {"04", "99888777000166", "Câmara"}};
    for (const auto &o : orgaos)
        insere(db, u"ORGAO"_s,
               {{u"ORGCODIGO"_s, QString::fromLatin1(o.codigo)}, {u"ORGCNPJ"_s, QString::fromLatin1(o.cnpj)},
                {u"ORGNOME"_s, QString::fromUtf8(o.nome)}});
    // Movements and cost-centre rows point to an account by seq, while the settings and the
    // window's boxes list it by cod: a movimento with conta 1 is on account 100070000.
    const struct {
        int seq, cod;
        const char *nome;
    } contas[] = {{1, 100070000, "IRRF"}, {2, 100030000, "INSS"}, {3, 100000019, "SEST/SENAT"}};
    for (const auto &c : contas)
        insere(db, u"CONTAS_EXTRAORC"_s,
               {{u"CEOCODIGOSEQ"_s, c.seq}, {u"CEOCOD"_s, c.cod}, {u"CEONOME"_s, QString::fromLatin1(c.nome)}});
}

// The exercise of the expected files DIRF.TXT and CONPROVANTE.TXT.
inline void exercicio(platform::Database &db)
{
    base(db);
    pessoa(db, 1, 2, u"11111111111"_s, u"ANA SOUZA"_s);
    pessoa(db, 2, 2, u"22222222222"_s, u"BRUNO LIMA"_s);
    pessoa(db, 3, 2, u"33333333333"_s, u"CARLA DIAS"_s);
    pessoa(db, 4, 2, u"44444444444"_s, u"DAVI E OUTROS"_s);
    pessoa(db, 5, 2, u"55555555555"_s, u"ELISA"_s);
    pessoa(db, 6, 1, u"66666666000166"_s, u"EMPRESA ALFA LTDA"_s);
    pessoa(db, 7, 1, u"77777777000177"_s, u"EMPRESA BETA"_s);
    empenho(db, 1, 1, u"33903699"_s, u"01"_s);
    empenho(db, 2, 2, u"33903699"_s, u"01"_s);
    empenho(db, 3, 3, u"33903699"_s, u"02"_s);
    empenho(db, 4, 4, u"33901400"_s, u"01"_s);
    empenho(db, 5, 5, u"33901400"_s, u"04"_s);
    empenho(db, 6, 6, u"33903999"_s, u"01"_s);
    empenho(db, 7, 7, u"33903999"_s, u"01"_s);
    // Ana's two payments add up to exactly 6000.00, the threshold in contexto, and Bruno's single
    // one stays a cent below it at 5999.99. Changing either amount removes the boundary case.
    pagamento(db, 1, 1, QDate(2023, 1, 10), "2500.00");
    pagamento(db, 2, 1, QDate(2023, 2, 10), "3500.00");
    pagamento(db, 3, 2, QDate(2023, 1, 15), "5999.99");
    pagamento(db, 4, 3, QDate(2023, 3, 5), "100.00");
    pagamento(db, 5, 3, QDate(2023, 4, 5), "1000.00");
    pagamento(db, 6, 4, QDate(2023, 6, 1), "350.00");
    pagamento(db, 7, 5, QDate(2023, 7, 1), "200.00");
    pagamento(db, 8, 6, QDate(2023, 1, 20), "5000.00");
    pagamento(db, 9, 7, QDate(2023, 1, 20), "800.00");
    // Carla: tax and pension on her March payment, SEST in April, pension in a month without income.
    movimento(db, 1, 3, 1, QDate(2023, 3, 5), "10.00", u"02"_s, u"T1"_s, {}, 4);
    movimento(db, 2, 3, 3, QDate(2023, 4, 5), "11.00", u"02"_s, u"T2"_s);
    movimento(db, 3, 3, 2, QDate(2023, 3, 5), "11.00", u"02"_s, u"T3"_s, {}, 4);
    // Dated May but tied to payment 5, which is of April, so the movement's month and its
    // payment's month differ.
    movimento(db, 4, 3, 2, QDate(2023, 5, 5), "5.00", u"02"_s, u"T4"_s, {}, 5);
    // Alfa: tax on the IRRF account in a month without income, an extra-budget expense.
    movimento(db, 5, 6, 1, QDate(2023, 2, 20), "30.00", u"01"_s, u"T5"_s);
    movimento(db, 6, 6, 0, QDate(2023, 3, 20), "100.00", u"01"_s, {}, u"P1"_s);
    // A retention of 75.00 on Alfa's 5000.00 payment of January. Its classification is the first
    // one listed in contexto's ClassificacoesIrrf.
    insere(db, u"PAGAMENTOCENTROCUSTO"_s,
           {{u"PCCCOD"_s, 1}, {u"PCCPAGAMENTO"_s, 8}, {u"PCCRETENCAO"_s, valor("75.00")},
            {u"PCCRECEITAORC"_s, u"111204310100000"_s}});
    // Davi: per-diem remains paid in August.
    insere(db, u"RPEMPENHO"_s,
           {{u"RPECOD"_s, 1}, {u"RPEPESSOA"_s, 4}, {u"RPENATUREZA"_s, u"33901400"_s}, {u"RPEORGAO"_s, u"01"_s},
            {u"RPEORGAOATUAL"_s, u"01"_s}});
    insere(db, u"RPPAGAMENTO"_s,
           {{u"RPGCOD"_s, 1}, {u"RPGRPEMPENHO"_s, 1}, {u"RPGDATA"_s, QDate(2023, 8, 1)},
            {u"RPGVALOR"_s, valor("50.00")}});
}

// The window's settings of the fixture's run, the folder given.
inline federal::ContextoDirf contexto(const QString &pasta)
{
    // NaturezaDespesa and CodigoReceita stay unset here; a run for one nature fills them in
    // afterwards. The separators differ by field: a hyphen between classifications, a space
    // between pension accounts. Account 100040000 has no row in base.
    federal::ContextoDirf c;
    c.AnoCalendario = 2023;
    c.PastaSaida = pasta;
    c.LimiteTexto = u"6000"_s;
    c.ContasIrrf = u"100070000"_s;
    c.ClassificacoesIrrf = u"111204310100000-111204310101000-111204310200000-111204310201000"_s;
    c.ContaSest = u"100000019"_s;
    c.ContasPrevidencia = u"100030000 100040000"_s;
    c.CpfResponsavel = u"99999999999"_s;
    c.NomeResponsavel = u"RESPONSAVEL TESTE"_s;
    c.CnpjEntidade = u"12345678000195"_s;
    c.NomeEntidade = u"PREFEITURA MUNICIPAL DE TESTE"_s;
    return c;
}

inline QStringList linhasDe(const QString &caminho)
{
    // Files are decoded as Latin-1, one character per byte. SkipEmptyParts drops the empty piece
    // after the last CRLF, and would drop blank lines too, so a test that must see every byte
    // compares readAll instead.
    return QString::fromLatin1(testing_support::readAll(caminho)).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

inline QStringList linhasDirf(platform::Database &db)
{
    QStringList r;
    // Ordered by CPF so that the list can be compared as a whole; a row reads like "0508 1 ANTES".
    platform::Query q = db.query(u"SELECT CODDEC, CPF, NOME FROM DIRF ORDER BY CPF"_s);
    q.exec();
    while (q.next())
        r << q.text(u"CODDEC"_s) + u' ' + q.text(u"CPF"_s) + u' ' + q.text(u"NOME"_s);
    return r;
}

}
