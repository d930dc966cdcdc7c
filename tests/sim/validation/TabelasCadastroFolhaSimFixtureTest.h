/*
 * Prepares a test's own database so that checks can run over staging tables lacking columns or
 * refusing the faulty rows a case needs. CompletaColunasSim does the structural work for the other
 * column helpers, reading the database's catalogue and altering only what is missing or too
 * narrow, so a repeated call changes nothing. SemRestricoesSim removes keys, and
 * CompletaTabelasVerificacaoSim calls it before it completes its columns. The tables themselves
 * must already exist, since nothing here creates one. Rows are then built with ComValoresSim,
 * stored with InsereLinhaSim, and the resulting findings compared through OrdenadosSim.
 */
#pragma once
// The columns the cadastral, payroll and expense checks read that the staging
// tables of the test databases do not have yet: added to the database of a
// test (only those missing), never to the schema scripts.
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace testing_support {

// The columns given that a table lacks are added; a narrower text column is
// widened, so that the checks of a code's or a text's length see the stored
// value whole.
inline void CompletaColunasSim(platform::Database &db, const QString &tabela,
                               const std::vector<std::pair<QString, QString>> &colunas)
{
    // Clauses for one ALTER TABLE, gathered over all the columns and run together at the end.
    QStringList faltam;
    for (const auto &[coluna, tipo] : colunas) {
        if (!db.columnExists(tabela, coluna)) {
            faltam << QStringLiteral("ADD %1 %2").arg(coluna, tipo);
            continue;
        }
        // Only text columns are compared further; an existing column of another type stays as it
        // is, even when its type differs from the one asked for.
        if (!tipo.startsWith(QLatin1String("VARCHAR(")))
            continue;
        // The prefix "VARCHAR(" has 8 characters and the closing bracket is one more, so for
        // "VARCHAR(11)", 11 characters long, mid(8, 2) gives "11". A space inside the type or text
        // after the bracket would break this count.
        const int largura = tipo.mid(8, tipo.size() - 9).toInt();
        // Firebird keeps unquoted names in upper case, hence the toUpper on both parameters. Field
        // type 37 is VARCHAR, so a column stored as CHAR or as a number gives no row and is left
        // alone by the null test below.
        const QVariant atual = db.scalar(
            QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                           "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :T AND "
                           "R.RDB$FIELD_NAME = :C AND F.RDB$FIELD_TYPE = 37"),
            {{QStringLiteral("T"), tabela.toUpper()}, {QStringLiteral("C"), coluna.toUpper()}});
        // Columns only grow: one of 5 characters asked for as VARCHAR(11) is altered, one of 20 is
        // kept, so lists that ask for different widths can be applied in either order.
        if (!atual.isNull() && atual.toInt() < largura)
            faltam << QStringLiteral("ALTER %1 TYPE %2").arg(coluna, tipo);
    }
    // Without a clause the statement would end after the table name and be refused, so a table
    // that is already complete is not touched.
    if (!faltam.isEmpty())
        db.exec(QStringLiteral("ALTER TABLE %1 %2").arg(tabela, faltam.join(QStringLiteral(", "))));
}

// Column names and types, as CompletaColunasSim takes them.
inline std::vector<std::pair<QString, QString>> colunas(std::initializer_list<std::pair<const char *, const char *>> l)
{
    // The literals become owned strings here, which lets the callers write their lists as plain
    // braces.
    std::vector<std::pair<QString, QString>> r;
    for (const auto &[c, t] : l)
        r.emplace_back(QString::fromLatin1(c), QString::fromLatin1(t));
    return r;
}

// The payment columns the checks read that the payment kinds' own scripts do
// not define yet (only those missing are added).
inline void CompletaColunasPagamentosSim(platform::Database &db)
{
    // CompletaTabelasVerificacaoSim adds other columns of this same table, the organ, unit and
    // commitment ones; a test that reads both sets has to call both functions, in either order.
    CompletaColunasSim(db, QStringLiteral("SIM_NP604"),
                       colunas({{"NP_NOTA", "VARCHAR(10)"}, {"NP_NUM_DOC_CAIXA", "VARCHAR(20)"},
                                {"NP_CPF_RESPON_PAGAMENTO", "VARCHAR(11)"}, {"NP_DATA_NOTA", "INTEGER"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_CP605"),
                       colunas({{"CP_CODIGO_ORGAO", "VARCHAR(2)"}, {"CP_CODIGO_UNIDADE", "VARCHAR(2)"},
                                {"CP_BANCO", "VARCHAR(5)"}, {"CP_AGENCIA", "VARCHAR(8)"}, {"CP_CONTA", "VARCHAR(12)"},
                                {"CP_EMPENHO", "VARCHAR(10)"}, {"CP_SUBEMPENHO", "VARCHAR(10)"},
                                {"CP_NOTA", "VARCHAR(10)"}, {"CP_TIPO", "VARCHAR(1)"},
                                {"CP_VALOR_NOTA", "NUMERIC(15,2)"}, {"CP_DATA_CHEQUE", "INTEGER"},
                                {"CP_DATA_REFERENCIA", "VARCHAR(6)"}, {"CP_CHEQUE", "VARCHAR(20)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_DP609"),
                       colunas({{"DP_CODIGO_ORGAO", "VARCHAR(2)"}, {"DP_CODIGO_UNIDADE", "VARCHAR(2)"},
                                {"DP_DATA_EMPENHO", "INTEGER"}, {"DP_EMPENHO", "VARCHAR(10)"},
                                {"DP_SUBEMPENHO", "VARCHAR(10)"}, {"DP_NOTA_PAGAMENTO", "VARCHAR(10)"},
                                {"DP_CONTAEXTRA", "INTEGER"}, {"DP_DATA_REFERENCIA", "VARCHAR(6)"},
                                {"DP_VALOR", "NUMERIC(15,2)"}, {"DP_CLASSIFICACAO", "VARCHAR(1)"}}));
}

// The checks read the staged tables as they stand; their cases include rows
// that the kinds' keys would have refused. The foreign keys of these tables
// and those naming them go first, then their unique and (when asked) primary
// keys.
inline void SemRestricoesSim(platform::Database &db, const QStringList &tabelas, bool chavesPrimarias = false)
{
    // The order matters: a unique or primary key cannot be dropped while a foreign key still
    // refers to it, so foreign keys go in the first pass and primary keys, when asked for, in the
    // last.
    QStringList tipos{QStringLiteral("FOREIGN KEY"), QStringLiteral("UNIQUE")};
    if (chavesPrimarias)
        tipos << QStringLiteral("PRIMARY KEY");
    QStringList nomes;
    // The names are written into the SQL as quoted text and compared as they stand, so unlike in
    // CompletaColunasSim the caller must give them in upper case; a lower-case name would match
    // nothing and its keys would silently remain.
    for (const QString &t : tabelas)
        nomes << u'\'' + t + u'\'';
    const QString lista = nomes.join(QStringLiteral(", "));
    for (const QString &tipo : tipos) {
        // The whole result is read into this list before the first drop, so that no table is
        // altered while the catalogue query is still being fetched.
        std::vector<std::pair<QString, QString>> restricoes;
        // F has a row only for foreign keys, and K is the key such a constraint points to. A
        // foreign key is therefore found from either side: declared in a listed table, or declared
        // elsewhere and naming a listed one. For unique and primary keys K is null and only the
        // constraint's own table counts. Both %1 markers are filled by the single arg call, and
        // TRIM takes off the padding of the catalogue's names.
        auto q = db.query(QStringLiteral(
            "SELECT TRIM(C.RDB$RELATION_NAME), TRIM(C.RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS C "
            "LEFT JOIN RDB$REF_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
            "LEFT JOIN RDB$RELATION_CONSTRAINTS K ON K.RDB$CONSTRAINT_NAME = F.RDB$CONST_NAME_UQ "
            "WHERE C.RDB$CONSTRAINT_TYPE = :T AND (C.RDB$RELATION_NAME IN (%1) OR K.RDB$RELATION_NAME IN (%1))")
                              .arg(lista));
        q.bind(QStringLiteral("T"), tipo).exec();
        while (q.next())
            restricoes.emplace_back(q.value(0).toString(), q.value(1).toString());
        // The table altered is the one that owns the constraint, which for a foreign key may be
        // outside the list given.
        for (const auto &[tabela, restricao] : restricoes)
            db.exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, restricao));
    }
}

// Brings the cadastral, payroll and expense tables to the columns the checks read. Each list names
// only what has to be ensured, not the whole table; a column left out of it must come from the
// schema. Tests that insert into these tables or run the checks need this call first.
inline void CompletaTabelasVerificacaoSim(platform::Database &db)
{
    struct Tabela {
        const char *nome;
        std::vector<std::pair<const char *, const char *>> colunas;
    };
    // The two manager tables share most columns under different prefixes, so "GE" gives GE_CPF and
    // "OD" gives OD_CPF. The flag picks the few columns that differ.
    const auto gestor = [](const char *p, bool ordenador) {
        const QString q = QString::fromLatin1(p);
        std::vector<std::pair<QString, QString>> c = {
            {q + "_CODIGO_MUNICIPIO", "VARCHAR(5)"}, {q + "_EXERCICIO", "VARCHAR(8)"},
            {q + "_CODIGO_ORGAO", "VARCHAR(3)"}, {q + "_CODIGO_UNIDADE", "VARCHAR(3)"}, {q + "_CPF", "VARCHAR(14)"},
            {q + "_NOME", "VARCHAR(100)"}, {q + "_FORMA_INGRESSO", "VARCHAR(1)"}, {q + "_TIPO_RELACAO", "VARCHAR(1)"},
            {q + "_EXP_NOMEACAO", "VARCHAR(10)"}, {q + "_DATA_INICIO_GESTAO", "INTEGER"},
            {q + "_DATA_FIM_GESTAO", "INTEGER"}, {q + "_DATA_REFERENCIA", "VARCHAR(8)"}, {q + "_TIPO_CARGO", "VARCHAR(2)"},
        };
        // The document type and managing unit columns are spelled differently in the two tables.
        // These strings become real column names, so making them alike here would add a column
        // under another name.
        if (ordenador) {
            c.push_back({q + "_TIPO_DOCUMENTO", "VARCHAR(3)"});
            c.push_back({q + "_COD_UNIDADE_GESTORA", "VARCHAR(3)"});
            c.push_back({q + "_DATA_INCLUSAO_UO", "INTEGER"});
        } else {
            c.push_back({q + "_TIPO_DOCUEMNTO", "VARCHAR(3)"});
            c.push_back({q + "_CODIGO_UNI_GESTORA", "VARCHAR(3)"});
        }
        return c;
    };
    const std::vector<Tabela> tabelas = {
        {"SIM_CB106",
         {{"CB_TIPO_DOCUMENTO", "VARCHAR(3)"}, {"CB_CODIGO_MUNICIPIO", "VARCHAR(5)"}, {"CB_EXERCICIO", "VARCHAR(8)"},
          {"CB_CODIGO_ORGAO", "VARCHAR(2)"}, {"CB_CODIGO_UNIDADE", "VARCHAR(2)"}, {"CB_BANCO", "VARCHAR(5)"},
          {"CB_AGENCIA", "VARCHAR(8)"}, {"CB_CONTA", "VARCHAR(12)"}, {"CB_DATA_REFERENCIA", "VARCHAR(8)"},
          {"CB_DATA_ABERTURA", "INTEGER"}, {"CB_VINCULA", "VARCHAR(1)"}, {"CB_FUNCAO_VINCULA", "VARCHAR(3)"},
          {"CB_OBJETO_VINCULA", "VARCHAR(100)"}}},
        {"SIM_CX107", {{"CX_CODIGO", "VARCHAR(12)"}, {"CX_DATA_REFERENCIA", "VARCHAR(8)"}, {"CX_DESCRICAO", "VARCHAR(100)"}}},
        {"SIM_UG108",
         {{"UG_CODIGO", "VARCHAR(3)"}, {"UG_NOME", "VARCHAR(100)"}, {"UG_DATA_CRIACAO", "INTEGER"},
          {"UG_CODIGO_ORGAO", "VARCHAR(2)"}, {"UG_CODIGO_UNIDADE", "VARCHAR(2)"}, {"UG_DATA_INCLUSAO_UO", "INTEGER"},
          {"UG_DATA_REFERENCIA", "VARCHAR(8)"}, {"UG_LEI", "VARCHAR(20)"}}},
        {"SIM_RC999",
         {{"RC_TIPO_CARGO", "VARCHAR(2)"}, {"RC_NOME_GESTOR", "VARCHAR(100)"}, {"RC_CONTADOR", "VARCHAR(100)"},
          {"RC_EMP_CONTABIL", "VARCHAR(100)"}, {"RC_ASSE_INFORMATICA", "VARCHAR(100)"},
          {"RC_EMP_INFORMATICA", "VARCHAR(100)"}, {"RC_CPF_GESTOR", "VARCHAR(11)"}, {"RC_CPF_CONTADOR", "VARCHAR(11)"},
          {"RC_CPF_ASSE_INFORMATICA", "VARCHAR(11)"}, {"RC_CNPJ_EMP_CONTABIL", "VARCHAR(20)"},
          {"RC_CNPJ_EMP_INFORMATICA", "VARCHAR(20)"}}},
        {"SIM_ME969", {{"ME_CPF_MEMBRO", "VARCHAR(11)"}, {"ME_NOME_MEMBRO", "VARCHAR(100)"}, {"ME_EMAIL", "VARCHAR(100)"}}},
        {"SIM_PF613",
         {{"PF_TIPO_DOCUMENTO", "VARCHAR(4)"}, {"PF_CODIGO_MUNICIPIO", "VARCHAR(5)"}, {"PF_EXERCICIO", "VARCHAR(8)"},
          {"PF_CODIGO_ORGAO", "VARCHAR(3)"}, {"PF_CODIGO_UNIDADE", "VARCHAR(3)"}, {"PF_DATA_EMPENHO", "INTEGER"},
          {"PF_EMPENHO", "VARCHAR(10)"}, {"PF_SUBEMPENHO", "VARCHAR(10)"}, {"PF_NOTA", "VARCHAR(10)"},
          {"PF_DATA_COMPET_FOLHA", "INTEGER"}, {"PF_DATA_FOLHA", "INTEGER"}, {"PF_TIPO_FOLHA", "VARCHAR(2)"},
          {"PF_DATA_REFERNECIA", "VARCHAR(8)"}}},
        {"SIM_LQ612",
         {{"LQ_DATA_EMPENHO", "INTEGER"}, {"LQ_VALOR_FOLHA", "NUMERIC(15,2)"}, {"LQ_TIPO_FOLHA", "VARCHAR(2)"},
          {"LQ_DATA_FOLHA", "INTEGER"}}},
        {"SIM_NP604",
         {{"NP_CODIGO_ORGAO", "VARCHAR(2)"}, {"NP_CODIGO_UNIDADE", "VARCHAR(2)"}, {"NP_DATA_EMPENHO", "INTEGER"},
          {"NP_EMPENHO", "VARCHAR(10)"}, {"NP_SUBEMPENHO", "VARCHAR(10)"}}},
    };
    // Primary keys stay, as the third argument is left at false: rows may repeat a unique value or
    // name a missing parent in these five tables, but not repeat a primary key.
    SemRestricoesSim(db, {QStringLiteral("SIM_GE101"), QStringLiteral("SIM_OR103"), QStringLiteral("SIM_UO104"),
                          QStringLiteral("SIM_UG108"), QStringLiteral("SIM_OD109")});
    CompletaColunasSim(db, QStringLiteral("SIM_GE101"), gestor("GE", false));
    CompletaColunasSim(db, QStringLiteral("SIM_OD109"), gestor("OD", true));
    for (const Tabela &t : tabelas) {
        // This local list hides the helper function of the same name inside the loop.
        std::vector<std::pair<QString, QString>> colunas;
        for (const auto &[c, tipo] : t.colunas)
            colunas.push_back({QString::fromLatin1(c), QString::fromLatin1(tipo)});
        CompletaColunasSim(db, QString::fromLatin1(t.nome), colunas);
    }
}

// One staging row: the columns and values given, each bound by its name.
inline void InsereLinhaSim(platform::Database &db, const QString &tabela, const platform::Params &valores)
{
    // Each column name serves twice, as the column and as its placeholder: CX_CODIGO alone gives
    // "INSERT INTO SIM_CX107 (CX_CODIGO) VALUES (:CX_CODIGO)". At least one value is needed, since
    // empty brackets are not valid SQL here.
    QStringList colunas;
    QStringList marcas;
    for (const auto &[coluna, valor] : valores) {
        colunas << coluna;
        marcas << u':' + coluna;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
}

// The values of a row with some of them replaced (or added).
inline platform::Params ComValoresSim(platform::Params base, const platform::Params &mudancas)
{
    // The base row is taken by value, so one valid row can serve many cases without being changed
    // by them. When a column comes twice in the changes, the last value wins.
    for (const auto &[coluna, valor] : mudancas) {
        bool achou = false;
        // Names are compared exactly, so a change written in another case is appended as a second
        // entry instead of replacing the first.
        for (auto &[c, v] : base)
            if (c == coluna) {
                v = valor;
                achou = true;
            }
        if (!achou)
            base.emplace_back(coluna, valor);
    }
    return base;
}

// Findings compared without their order: SIM_ERROS has no key, and once rows
// were deleted the database may return new ones in another order.
inline QStringList OrdenadosSim(QStringList achados)
{
    // Repeated findings are kept, so a comparison still notices a wrong number of them. The
    // expected list has to be sorted the same way.
    achados.sort();
    return achados;
}

// The payroll items' tie to the servants' items, which the checks do not read.
inline void SemVinculoDosItensDaFolhaSim(platform::Database &db)
{
    // Dropping a constraint that does not exist is an error, so the look-up lets this be called
    // twice or on a database without it. Other keys of the table stay in force.
    if (db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'FK_SIM_AF959_1'")))
        db.exec(QStringLiteral("ALTER TABLE SIM_AF959 DROP CONSTRAINT FK_SIM_AF959_1"));
}

}
