/*
 * Exercises the steps that bring a database up to the layout a SIM run needs and the repairs of
 * the data it reads. The schema tests rebuild some tables in an older form, call the additions,
 * and compare snapshots of columns and keys taken from Firebird's system tables before and after.
 * The repair tests insert a few rows, set fields of the shared parameters p, call one repair and
 * read the rows back. Since p and the database live for a whole test, a later call starts from
 * what the earlier ones left, and several expectations depend on that order.
 */
#include "sim/core/SimEstrutura.h"
#include "SimGeracaoFixtureTest.h"

#include <QDate>
#include <functional>

namespace {

class SimEstruturaTeste : public SimGeracaoTeste {
protected:
    // Every column with its type, and every constraint, of the tables of the
    // database (not the system's).
    QStringList estrutura()
    {
        // Two kinds of entry share the list: columns as "TABLE.COLUMN:type,length,precision,scale"
        // and keys as "TABLE:CONSTRAINT". Each query is sorted, so two snapshots can be compared
        // with == and a difference means a change of structure. A VARCHAR(20) column shows as
        // 37,20,0,0.
        QStringList r;
        // The system tables pad names with blanks, hence TRIM. Length, precision and scale can be
        // NULL, and in SQL a NULL operand makes the whole concatenation NULL, so COALESCE keeps
        // the entry readable.
        platform::Query q = db().query(
            "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE || ',' || "
            "COALESCE(F.RDB$CHARACTER_LENGTH, 0) || ',' || COALESCE(F.RDB$FIELD_PRECISION, 0) || ',' || "
            "COALESCE(F.RDB$FIELD_SCALE, 0) AS D FROM RDB$RELATION_FIELDS R "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
            "JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
            "WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
        q.exec();
        while (q.next())
            r << q.text("D");
        // Primary and foreign keys are listed here; a change to a unique, check or not-null
        // constraint would not show in a comparison of snapshots.
        platform::Query c = db().query(
            "SELECT TRIM(RDB$RELATION_NAME) || ':' || TRIM(RDB$CONSTRAINT_NAME) AS D FROM RDB$RELATION_CONSTRAINTS "
            "WHERE RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'FOREIGN KEY') ORDER BY 1");
        c.exec();
        while (c.next())
            r << c.text("D");
        return r;
    }
    // Finds the column's entry in a fresh snapshot and returns what follows the first colon. The
    // colon in the prefix keeps TF_RUBRICA from matching a longer name that starts the same way. A
    // column that does not exist gives an empty string, which fails any comparison with a real
    // type.
    QString tipo(const QString &tabela, const QString &coluna)
    {
        for (const QString &linha : estrutura())
            if (linha.startsWith(tabela + u'.' + coluna + u':'))
                return linha.section(u':', 1);
        return {};
    }
    bool temColuna(const char *tabela, const char *coluna) { return db().columnExists(tabela, coluna); }

    // A database of an older form: tables of the SIM history without the
    // columns and keys of the later layouts (nor the origins' reference to
    // the commitments), with data in them.
    void formaAntiga()
    {
        // The order of the statements matters. Firebird refuses to drop a table that something
        // else still depends on, so the trigger goes first and SIM_LQ612 goes before SIM_NE601;
        // creation and inserts run the other way round, because the foreign key needs its parent
        // table and row. The columns of SIM_TR401 are NOT NULL although it has no primary key,
        // since Firebird accepts a key added later on such columns alone.
        db().runScript(QStringLiteral(
            "DROP TRIGGER SIM_OR608_EMPENHO;\n"
            "DROP TABLE SIM_LQ612;\n"
            "DROP TABLE SIM_NE601;\n"
            "DROP TABLE SIM_TR401;\n"
            "DROP TABLE SIM_TF807;\n"
            "DROP TABLE SIM_PR972;\n"
            "DROP TABLE SIM_ARQUIVOS;\n"
            "CREATE TABLE SIM_ARQUIVOS (LINHAS VARCHAR(10), ARQUIVO VARCHAR(30), NOME VARCHAR(100),\n"
            "  SOMATORIO VARCHAR(20), MESANO VARCHAR(6), BLOCO VARCHAR(1), ORDEM VARCHAR(30), CODARQ VARCHAR(3),\n"
            "  TOTSIM VARCHAR(15));\n"
            "DROP TABLE SIM_BC305;\n"
            "CREATE TABLE SIM_BC305 (BC_COMPETENCIA VARCHAR(6));\n"
            "CREATE TABLE SIM_TF807 (TF_COMPETENCIA VARCHAR(6), TF_RUBRICA VARCHAR(10));\n"
            "CREATE TABLE SIM_PR972 (PR_COMPETENCIA VARCHAR(6), PR_VL_PARCELA1 NUMERIC(9,2));\n"
            "CREATE TABLE SIM_NE601 (NE_ID INTEGER NOT NULL, CONSTRAINT PK_SIM_NE601 PRIMARY KEY (NE_ID));\n"
            "CREATE TABLE SIM_LQ612 (LQ_ID INTEGER NOT NULL, LQ_NE INTEGER,\n"
            "  CONSTRAINT PK_SIM_LQ612 PRIMARY KEY (LQ_ID),\n"
            "  CONSTRAINT FK_SIM_LQ612_1 FOREIGN KEY (LQ_NE) REFERENCES SIM_NE601 (NE_ID));\n"
            "CREATE TABLE SIM_TR401 (TR_EXERCICIO INTEGER NOT NULL, TR_CODIGO_ORGAO VARCHAR(2) NOT NULL,\n"
            "  TR_CODIGO_UNIDADE VARCHAR(2) NOT NULL, TR_CODIGO_RUBRICA VARCHAR(20) NOT NULL,\n"
            "  TR_NUMERO_TALAO VARCHAR(20) NOT NULL, TR_DATA_TALAO INTEGER NOT NULL,\n"
            "  TR_GRUPO_FONTE VARCHAR(1) NOT NULL, TR_ESPECIFICA_FONTE VARCHAR(9) NOT NULL);\n"
            "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, TOTSIM) VALUES ('022023', '601', '1.234,56');\n"
            "INSERT INTO SIM_TF807 VALUES ('022023', '33903900');\n"
            "INSERT INTO SIM_PR972 VALUES ('022023', 1500.00);\n"
            "INSERT INTO SIM_NE601 VALUES (1);\n"
            "INSERT INTO SIM_LQ612 VALUES (1, 1);\n"));
    }
};

}

TEST_F(SimEstruturaTeste, FirstGenerationBringsAnOlderDatabaseUpAndASecondChangesNothing)
{
    formaAntiga();
    // The flag true stands for the first generation, the case in which schema statements may run.
    // A refused statement is returned in recusados instead of ending the test, so its text is
    // printed when the expectation fails.
    const SimResultadoEstrutura primeira = SimAdicoesEstrutura(db(), true);
    EXPECT_TRUE(primeira.recusados.isEmpty()) << primeira.recusados.join('\n').toStdString();

    for (const auto &[tabela, coluna] : std::vector<std::pair<const char *, const char *>>{
             {"SIM_ARQUIVOS", "SOMAVARNEO"}, {"SIM_ARQUIVOS", "TOTVARNEO"}, {"SIM_ARQUIVOS", "GOVERNO"},
             {"SIM_BC305", "GOVERNO"}, {"SIM_BC305", "BC_NAT_SALDOINI"}, {"SIM_BC305", "BC_GRUPO_FONTE"},
             {"SIM_TF807", "GOVERNO"}, {"SIM_PR972", "PR_QTD_PARCELAS"}, {"SIM_NE601", "NE_SUB_ELEMENTO"},
             {"SIM_TR401", "TR_CD_RUBRICA_COM"}, {"SIM_FP958", "GOVERNO"}})
        EXPECT_TRUE(temColuna(tabela, coluna)) << tabela << "." << coluna;
    // Both columns were created narrower by formaAntiga(): TOTSIM goes from 15 to 20 characters
    // and TF_RUBRICA from 10 to 15.
    EXPECT_EQ(tipo("SIM_ARQUIVOS", "TOTSIM"), QStringLiteral("37,20,0,0"));
    EXPECT_EQ(tipo("SIM_TF807", "TF_RUBRICA"), QStringLiteral("37,15,0,0"));
    // Skips type and length and compares precision and scale: "16,0,15,-2" leaves "15,-2".
    // Firebird stores the scale as a negative count of decimals, so the NUMERIC(9,2) column has
    // become NUMERIC(15,2).
    EXPECT_EQ(tipo("SIM_PR972", "PR_VL_PARCELA1").section(u',', 2), QStringLiteral("15,-2"));
    const QStringList depois = estrutura();
    // The additions take keys away as well as adding them: both keys that formaAntiga() gave
    // SIM_LQ612 must be gone, while SIM_TR401, created without one, gains its primary key.
    EXPECT_FALSE(depois.contains("SIM_LQ612:PK_SIM_LQ612"));
    EXPECT_FALSE(depois.contains("SIM_LQ612:FK_SIM_LQ612_1"));
    EXPECT_TRUE(depois.contains("SIM_TR401:PK_SIM_TR401"));

    // The values held survive the type changes.
    platform::Query pr = db().query("SELECT PR_VL_PARCELA1 FROM SIM_PR972");
    pr.exec();
    ASSERT_TRUE(pr.next());
    EXPECT_EQ(pr.money("PR_VL_PARCELA1"), Currency::fromString("1500.00"));
    EXPECT_EQ(db().scalar("SELECT TF_RUBRICA FROM SIM_TF807").toString(), QStringLiteral("33903900"));
    EXPECT_EQ(db().scalar("SELECT TOTSIM FROM SIM_ARQUIVOS").toString(), QStringLiteral("1.234,56"));

    // The second call must find nothing left to do. Comparing the snapshot with depois also
    // catches a change that was made but not listed in executados.
    const SimResultadoEstrutura segunda = SimAdicoesEstrutura(db(), true);
    EXPECT_TRUE(segunda.executados.isEmpty()) << segunda.executados.join('\n').toStdString();
    EXPECT_TRUE(segunda.recusados.isEmpty());
    EXPECT_EQ(estrutura(), depois);
    EXPECT_TRUE(textos().isEmpty());
}

TEST_F(SimEstruturaTeste, WithoutFirstGenerationNoSchemaStatementRuns)
{
    // The old form is needed here: on a current database there would be nothing to run, and the
    // test could not tell the flag false from a finished upgrade.
    formaAntiga();
    const QStringList antes = estrutura();
    const SimResultadoEstrutura r = SimAdicoesEstrutura(db(), false);
    EXPECT_TRUE(r.executados.isEmpty());
    EXPECT_TRUE(r.recusados.isEmpty());
    EXPECT_EQ(estrutura(), antes);
}

TEST_F(SimEstruturaTeste, ADatabaseOfTheCurrentFormNeedsNoStatement)
{
    // Reads Firebird's counter of the next transaction number. The read itself may use a
    // transaction, so its own cost has to be measured before the counter can be used to count
    // those of other calls.
    const auto proxima = [this] {
        return db().scalar(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE")).toLongLong();
    };
    const qint64 primeira = proxima();
    // Two reads in a row differ by the cost of one read. If the first gives 100 and the second
    // 101, leitura is 1.
    const qint64 leitura = proxima() - primeira;
    // Every step is read in one transaction when none needs a statement.
    const std::function<SimResultadoEstrutura()> adicoes[] = {
        [this] { return SimAdicoesEstrutura(db(), true); },
        [this] { return SimAdicoesEstruturaAntiga(db(), 1); },
        [this] { return SimAdicoesEstruturaAntiga(db(), 2); },
    };
    for (std::size_t i = 0; i < std::size(adicoes); ++i) {
        const qint64 antes = proxima();
        const SimResultadoEstrutura r = adicoes[i]();
        // With leitura 1 and antes 200, additions that use one transaction make the next read
        // return 202, and 202 - 200 - 1 is 1. A transaction for each step would give a larger
        // number, even with no statement executed.
        EXPECT_EQ(proxima() - antes - leitura, 1) << i;
        EXPECT_TRUE(r.recusados.isEmpty()) << i;
        EXPECT_TRUE(r.executados.isEmpty()) << i << r.executados.join('\n').toStdString();
    }
}

// Columns whose type the newer layouts change: widened in place, never narrowed.
TEST_F(SimEstruturaTeste, TypeChangesKeepTheValuesHeld)
{
    struct Caso {
        const char *tabela;
        const char *coluna;
        const char *tipoAntigo;
        const char *valor;
        const char *tipoFinal;   // as estrutura() shows it: type, length, precision, scale
        // Tells whether the column must be listed in mantidos, which names the columns left as
        // they were because the wanted type could not hold what the present one can.
        bool mantido;
    };
    // The target is VARCHAR(15) for the first column and NUMERIC(15,2) for the second. A CHAR(15)
    // is converted although its length is already right. VARCHAR(20) and NUMERIC(18,4) stay,
    // because 18 characters or the four decimals of 1500.1234 would not fit the target.
    const Caso casos[] = {
        {"SIM_TF807", "TF_RUBRICA", "VARCHAR(10)", "'33903900'", "37,15,0,0", false},
        {"SIM_TF807", "TF_RUBRICA", "CHAR(15)", "'339039'", "37,15,0,0", false},
        {"SIM_TF807", "TF_RUBRICA", "VARCHAR(20)", "'123456789012345678'", "37,20,0,0", true},
        {"SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(9,2)", "1500.00", "16,0,15,-2", false},
        {"SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(5,2)", "999.99", "16,0,15,-2", false},
        {"SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(18,4)", "1500.1234", "16,0,18,-4", true},
    };
    for (const Caso &c : casos) {
        const QString tabela = QString::fromLatin1(c.tabela), coluna = QString::fromLatin1(c.coluna);
        // The same table comes back in several cases, so it is dropped and rebuilt with the one
        // column under test; the additions then have to supply the rest of its columns too.
        if (db().tableExists(tabela))
            db().exec(QStringLiteral("DROP TABLE %1").arg(tabela));
        db().exec(QStringLiteral("CREATE TABLE %1 (%2 %3)").arg(tabela, coluna, QLatin1String(c.tipoAntigo)));
        db().exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabela, QLatin1String(c.valor)));
        const QString antes = db().scalar(QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela)).toString();

        const SimResultadoEstrutura r = SimAdicoesEstrutura(db(), true);
        EXPECT_EQ(tipo(tabela, coluna), QString::fromLatin1(c.tipoFinal)) << c.tipoAntigo;
        // Both sides are trimmed because a CHAR(15) column returns '339039' padded with blanks,
        // and the padding is not part of the value.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela)).toString().trimmed(),
                  antes.trimmed())
            << c.tipoAntigo;
        // Compares in both directions: a kept column must be reported, and a widened one must not
        // be.
        EXPECT_EQ(r.mantidos.contains(tabela + u'.' + coluna), c.mantido) << c.tipoAntigo;
        EXPECT_TRUE(r.recusados.isEmpty()) << c.tipoAntigo;
    }
}

// A row is an orphan when its GOVERNO is NULL. The value 0 is a real governo, so rows holding it
// must survive: SIM_BC305 goes from three rows to two and SIM_MF705 from two to one.
TEST_F(SimEstruturaTeste, OrphanRowsAreDeleted)
{
    sql("INSERT INTO SIM_BC305 (BC_COMPETENCIA, GOVERNO) VALUES ('032023', 0)");
    sql("INSERT INTO SIM_BC305 (BC_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
    sql("INSERT INTO SIM_BC305 (BC_COMPETENCIA, GOVERNO) VALUES ('032023', NULL)");
    sql("INSERT INTO SIM_MF705 (MF_COMPETENCIA, GOVERNO) VALUES ('032023', NULL)");
    sql("INSERT INTO SIM_MF705 (MF_COMPETENCIA, GOVERNO) VALUES ('032023', 0)");
    SimApagaLinhasOrfas(db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BC305"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MF705 WHERE GOVERNO = 0"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MF705"), 1);
}

TEST_F(SimEstruturaTeste, ReceiptsTakeOrganAndUnitFromTheirBudgetRowExceptForTheCamara)
{
    // Receipt 1 points to budget row 10 and can take organ 02 and unit 03 from it. Receipt 2
    // points to row 99, which does not exist, so it must keep 01 and 01 rather than lose them.
    sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCORGAO, ORCUNIDADE) VALUES (10, '02', '03')");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOORCAMENTORECEITA) VALUES (1, '01', '01', 10)");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOORCAMENTORECEITA) VALUES (2, '01', '01', 99)");
    auto receitas = [&] {
        platform::Query q = db().query("SELECT REOCOD || ':' || REOORGAO || REOUNIDADE AS R FROM RECEITA_ORC "
                                       "ORDER BY REOCOD");
        q.exec();
        QStringList r;
        while (q.next())
            r << q.text("R");
        return r;
    };
    // The câmara case runs first because it must change nothing. After the other call receipt 1
    // would already read 0203, and an untouched row could no longer be told from a repaired one.
    p.tipoGoverno = 2;
    SimCorrigeOrgaoUnidadeReceitas(db(), p);
    EXPECT_EQ(receitas(), (QStringList{"1:0101", "2:0101"}));
    p.tipoGoverno = 1;
    SimCorrigeOrgaoUnidadeReceitas(db(), p);
    EXPECT_EQ(receitas(), (QStringList{"1:0203", "2:0101"}));
}

TEST_F(SimEstruturaTeste, CarrierOfTheBudgetUnits)
{
    auto unidades = [&] {
        platform::Query q = db().query("SELECT UNDCODIGO || ':' || COALESCE(UNDSIMINDIVIDUAL, '-') AS R "
                                       "FROM UNIDADEORCAMENTARIA ORDER BY UNDCODIGO");
        q.exec();
        QStringList r;
        while (q.next())
            r << q.text("R");
        return r;
    };
    // Each call rewrites the carriers, so the six units are put back before the next one. The
    // parameters are not: the competence stays at April and the tick stays on once they are set.
    auto prepara = [&] {
        sql("DELETE FROM UNIDADEORCAMENTARIA");
        // code, carrier, own governo, administrative type, opening
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','01','0101','A', 2, 3, '01', '2023-03-05')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','02','0102','B', NULL, 1, '01', '2023-03-05')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','03','0103','C', 4, 3, '01', '2022-03-05')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','04','0104','D', 1, 2, '02', '2023-01-05')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','05','0105','E', 2, 3, '01', '2023-04-05')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES ('01','06','0106','F', 2, 2, '02', '2023-03-05')");
    };
    p.governoPrefeitura = 1;

    prepara();   // March, box not ticked: only the units opened in March (any year)
    SimCorrigeCarregadorUnidades(db(), p);
    // Units 01, 02, 03 and 06 opened in a March. Unit 01 has carrier 2 and takes its own governo,
    // 3; units 02, with none, and 03, with 4, take governoPrefeitura, 1. Units 04 and 05 opened in
    // other months and keep 1 and 2.
    EXPECT_EQ(unidades(), (QStringList{"01:3", "02:1", "03:1", "04:1", "05:2", "06:2"}));

    prepara();
    p.competencia = QStringLiteral("042023");
    SimCorrigeCarregadorUnidades(db(), p);
    // Unit 05 is the one opened in April, so it alone changes, from 2 to its own governo 3.
    EXPECT_EQ(unidades(), (QStringList{"01:2", "02:-", "03:4", "04:1", "05:3", "06:2"}));

    prepara();   // ticked: every unit
    p.primeiraGeracao = true;
    SimCorrigeCarregadorUnidades(db(), p);
    EXPECT_EQ(unidades(), (QStringList{"01:3", "02:1", "03:1", "04:1", "05:3", "06:2"}));

    prepara();   // ticked, câmara governo: the câmara's units take their own governo
    p.tipoGoverno = 2;
    SimCorrigeCarregadorUnidades(db(), p);
    // With the câmara's governo, unit 04, of administrative type 02, goes from 1 to its own
    // governo 2. Units of type 01 keep what prepara() gave them, even with the box ticked.
    EXPECT_EQ(unidades(), (QStringList{"01:2", "02:-", "03:4", "04:2", "05:2", "06:2"}));
}

// Tests two repairs that do not depend on each other: the complement of the revenue budget, where
// a missing value becomes '000' and '123' stays, and the names of the extra-budget accounts.
TEST_F(SimEstruturaTeste, RevenueBudgetComplementAndExtraBudgetAccountNames)
{
    // An older database, whose complement column takes nulls.
    ASSERT_TRUE(db().execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ALTER RE_CD_RUBRICA_COM DROP NOT NULL")));
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_CD_RUBRICA_COM) VALUES ('002023', NULL)");
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_CD_RUBRICA_COM) VALUES ('002023', '')");
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_CD_RUBRICA_COM) VALUES ('002023', '123')");
    SimCorrigeComplementoReceitaOrcamento(db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_CD_RUBRICA_COM = '000'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_CD_RUBRICA_COM = '123'"), 1);

    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (1, 100010000, 'x')");
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (2, 299999999, 'x')");
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (3, 100050000, 'x')");
    auto nomes = [&] {
        platform::Query q = db().query("SELECT CEONOME FROM CONTAS_EXTRAORC ORDER BY CEOCODIGOSEQ");
        q.exec();
        QStringList r;
        while (q.next())
            r << q.text("CEONOME");
        return r;
    };
    p.tipoEntidade = 2;
    SimCorrigeNomesContasExtra(db(), p, janela);
    // The entity type picks the accounts to rename: type 2 touches 299999999, type 1 touches
    // 100010000. The second expectation still shows the first rename, and 100050000 keeps 'x' in
    // both.
    EXPECT_EQ(nomes(), (QStringList{"x", "Repasse do Duodecimo da Camara", "x"}));
    p.tipoEntidade = 1;
    SimCorrigeNomesContasExtra(db(), p, janela);
    EXPECT_EQ(nomes(), (QStringList{"Salario Familia", "Repasse do Duodecimo da Camara", "x"}));
    EXPECT_EQ(etapas.first(), QStringLiteral("corrige descrição das contas extra"));
}
