/*
 * Checks how commitments, liquidations and their supporting documents are selected, converted and
 * exported for a bimester. The fixture enters a small set of source rows, each aimed at a
 * particular rule; executa() then runs the three writers, which stage the rows for every linked
 * managing unit and write the XML files from the staging tables. Tests read either the staged
 * columns, to pin a single rule, or the whole files. Staging accumulates: a second run adds only
 * rows whose key is new, so earlier bimesters remain in the files and later edits to the sources
 * have no effect.
 */
#include "SicapFixtureTest.h"

#include <QFile>

using namespace courts;

namespace {

// The commitments and liquidations of the 2014 exercise around its second
// bimester (01/03 to 30/04). Unit 02/01 belongs to managing unit 7, unit 03/01
// to 8 and 9. Appropriation 10 has two fund sources.
class SicapDocumentosTeste : public SicapTeste {
protected:
    // The period is set at the end, but ctx gets no managing unit: the writers take the units from
    // the links, so the rows come out for 7, 8 and 9 together.
    SicapDocumentosTeste()
    {
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '02', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '03', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (9, '03', '01')");
        // The source with key 2 is inserted before the one with key 1. The expected "1001" thus
        // depends on ordering by key and not on insertion order.
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 10, '1002')");
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 10, '1001')");
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (3, 11, '2001')");
        // Ana and Loja each have both documents filled with different values, so choosing the
        // wrong one for a person's type would show in IDCREDOR.
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ) VALUES (1, 'Ana', 2, '12345678901', '11222333000181')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ) VALUES (2, 'Loja', 1, '99999999999', '11222333000181')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ) VALUES (3, 'Outra', 3, '55555555555', '')");
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE) VALUES (1, '004/2014', '4')");
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE) VALUES (2, '010/2014', '0')");
        sql("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA) VALUES (1, 'CT-01/2014', '2014-02-10')");
        // Digits 5 and 6 of the expense code are the element: 33901400 has element 14, which later
        // decides the document type. The history contains &, < and > to exercise XML escaping, and
        // accented letters for the encoding.
        empenho({1, "0001", "02", QDate(2014, 3, 5), "1234.50", "04", "122", "0001", "2001", "33901400", "O",
                 QStringLiteral("Material & <expediente> > Ç ã"), 10, 1, 1, 1, 0, "1"});
        // Dated on the last day of the bimester, so it is staged only if the end date counts as
        // inside. The history of 300 characters is longer than the 255 that are kept, and person
        // kind "6" is there for the document type.
        empenho({2, "0002", "02", QDate(2014, 4, 30), "20.00", "10", "301", "0002", "2002", "31901100", "G",
                 QString(300, u'A'), 10, 0, 2, 2, 5, "6"});
        empenho({3, "0003", "03", QDate(2014, 3, 10), "1500.5", "12", "361", "0003", "1003", "44903300", nullptr,
                 QStringLiteral("Obra"), 11, 0, 0, 3, 0, "1"});
        // Dated before the bimester and naming person 99, who does not exist. Its liquidations 8
        // and 12 fall inside the bimester and must be staged even though the commitment itself is
        // not.
        empenho({4, "0004", "02", QDate(2014, 1, 15), "300", "04", "122", "0001", "2001", "33903900", "",
                 QStringLiteral("Janeiro"), 11, 0, 0, 99, 0, "1"});
        liquidacao(7, 2, QDate(2014, 4, 30), "20.00", QStringLiteral("Liquidação parcial"), "NF-77", "N", "AUT123");
        liquidacao(8, 4, QDate(2014, 3, 20), "300", QStringLiteral("Serviço"), "123", "N", "");
        liquidacao(9, 1, QDate(2014, 3, 6), "1234.5", QString(), "NF-9", "N", nullptr);
        liquidacao(10, 3, QDate(2014, 4, 15), "1500.5", QStringLiteral("Medição 1"), "NF-10", "M", "AUT10");
        // Belongs to commitment 1, which is staged, but its own date is the day before the
        // bimester starts. A liquidation is selected by its own date, not by that of its
        // commitment.
        liquidacao(11, 1, QDate(2014, 2, 28), "1", QStringLiteral("Fora do período"), "NF-11", "S", "AUT11");
        liquidacao(12, 4, QDate(2014, 4, 2), "50.25", QStringLiteral("Ajuste"), "NF-12", "S", "AUT12");
        DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
    }

    // Filled by position in the calls, so changing the order of fields of the same type would swap
    // values without a compiler error. The texts are pointers so that nullptr can stand for NULL,
    // and 0 in contract, tender or work means there is none.
    struct Empenho {
        int cod;
        const char *numero, *orgao;
        QDate data;
        const char *valor, *funcao, *subfuncao, *programa, *pa, *natureza, *modalidade;
        QString historico;
        int dotacao, contrato, licitacao, pessoa, obra;
        const char *tipoPessoa;
    };
    // Keeps NULL and empty text apart: nullptr becomes a NULL typed as string, "" an empty string.
    // Commitments 3 and 4 use one each for the modality.
    static QVariant texto(const char *t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType::fromType<QString>()); }
    void empenho(const Empenho &e)
    {
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, EMPSUBFUNCAO,"
            " EMPPROGRAMA, EMPPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, EMPDOTACAO, EMPCONTRATO, EMPLICITACAO,"
            " EMPPESSOA, EMPOBRA, EMPTIPOPESSOA) VALUES (:C, :N, :O, '01', :D, :V, :F, :S, :P, :PA, :NAT, :M, :H, :DOT,"
            " :CTR, :LIC, :PES, :OBRA, :TP)",
            {{"C", e.cod}, {"N", texto(e.numero)}, {"O", texto(e.orgao)}, {"D", e.data},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(e.valor)))}, {"F", texto(e.funcao)},
             {"S", texto(e.subfuncao)}, {"P", texto(e.programa)}, {"PA", texto(e.pa)}, {"NAT", texto(e.natureza)},
             {"M", texto(e.modalidade)}, {"H", e.historico}, {"DOT", e.dotacao}, {"CTR", e.contrato},
             {"LIC", e.licitacao}, {"PES", e.pessoa}, {"OBRA", e.obra}, {"TP", texto(e.tipoPessoa)}});
    }
    // A null QString is stored as NULL and an empty one as empty text, which is why the caller
    // passes QString() for a liquidation without a history.
    void liquidacao(int cod, int empenho, QDate data, const char *valor, const QString &historico, const char *nota,
                    const char *tipoNota, const char *autorizacao)
    {
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO, LIQNUMERONOTA, LIQTIPONOTA,"
            " LIQNFEAUTORIZACAO) VALUES (:C, :E, :D, :V, :H, :N, :T, :A)",
            {{"C", cod}, {"E", empenho}, {"D", data},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {"H", historico.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(historico)},
             {"N", texto(nota)}, {"T", texto(tipoNota)}, {"A", texto(autorizacao)}});
    }
    // Calls the three writers through the table of writers, without the unit check and messages of
    // the full send. The period in ctx at the moment of the call decides which documents are
    // selected.
    void executa()
    {
        for (const TipoSicap *t : {&TipoEmpenhoSicap(), &TipoLiquidacaoSicap(), &TipoComprovanteLiquidacaoSicap()})
            EscritoresDoSicap().at(t->botao)(banco.db(), ctx);
    }
    // Names of columns and tables cannot be bound as parameters, so they are joined into the
    // statement, while the values are bound. The unit is part of the condition because the same
    // number can be staged for several units, as 0003 is for 8 and 9.
    QString staged(const QString &coluna, const QString &tabela, const QString &chave, const QString &valor, int ug = 7)
    {
        return banco.db()
            .scalar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                        + chave + QStringLiteral(" = :K AND IDUNIDADEGESTORA = :U"),
                    {{"K", valor}, {"U", QString::number(ug)}})
            .toString();
    }
};

TEST_F(SicapDocumentosTeste, OsTresArquivosDoBimestre)
{
    executa();
    for (const char *nome : {"Empenho", "Liquidacao", "ComprovanteLiquidacao"}) {
        const QString xml = QString::fromLatin1(nome) + QStringLiteral(".xml");
        EXPECT_EQ(arquivo(xml), esperado(xml)) << nome;
        EXPECT_EQ(validaXsd(xml, QString::fromLatin1(nome) + QStringLiteral(".xsd")), QString()) << nome;
    }
}

TEST_F(SicapDocumentosTeste, RegrasDosEmpenhos)
{
    executa();
    const QString t = QStringLiteral("SCP_EMPENHO"), k = QStringLiteral("NUMEROEMPENHO");
    struct Caso {
        const char *numero, *coluna, *valor;
        int ug;
    };
    // The tender's modality is translated: "4" becomes 20 and "0" becomes 01. For the type of
    // commitment, "O" gives 3, "G" gives 1 and a missing modality gives 2. Commitment 0003 has no
    // tender, so its process number is empty.
    const Caso casos[] = {
        {"0001", "IDCREDOR", "12345678901", 7},          // PESTIPO 2: the CPF
        {"0002", "IDCREDOR", "11222333000181", 7},       // other: the CNPJ
        {"0003", "IDCREDOR", "", 8},                     // other with an empty CNPJ
        {"0001", "IDRECURSOVINCULADO", "1001", 7},       // the first fund source by its key
        {"0001", "MODALIDADELICITACAO", "20", 7},        // modality 4 keeps 20...
        {"0001", "NUMEROPROCESSO", "004/2014", 7},       // ...with the tender's number
        {"0002", "MODALIDADELICITACAO", "01", 7},
        {"0003", "NUMEROPROCESSO", "", 9},
        {"0001", "TIPO", "3", 7},
        {"0002", "TIPO", "1", 7},
        {"0003", "TIPO", "2", 8},                        // EMPMODALIDADE empty
        {"0002", "NUMEROOBRA", "5", 7},
        {"0001", "NUMEROOBRA", "", 7},                   // EMPOBRA 0
        {"0001", "NUMEROCONTRATO", "CT-01/2014", 7},
        {"0001", "CONTACONTABIL", "66666666666666666", 7},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(staged(QString::fromLatin1(c.coluna), t, k, QString::fromLatin1(c.numero), c.ug),
                  QString::fromLatin1(c.valor))
            << c.numero << " " << c.coluna;
    // This commitment has contract 0. The missing contract date is staged as 30/12/1899, not as
    // NULL.
    EXPECT_EQ(banco.db().scalar("SELECT DATACONTRATO FROM SCP_EMPENHO WHERE NUMEROEMPENHO = '0002'").toDate(),
              QDate(1899, 12, 30));
    EXPECT_EQ(staged(QStringLiteral("HISTORICO"), t, k, QStringLiteral("0002")), QString(255, u'A'));
    // The four rows are 0001 and 0002 for unit 7, and 0003 once each for units 8 and 9.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO"), 4);   // 0004 is of January
}

TEST_F(SicapDocumentosTeste, RegrasDasLiquidacoesEComprovantes)
{
    executa();
    const QString l = QStringLiteral("SCP_LIQUIDACAO"), c = QStringLiteral("SCP_COMPROVANTELIQUIDACAO"),
                  k = QStringLiteral("NUMEROLIQUIDACAO");
    // The staged number is the year followed by the liquidation's code: 2014 and 7 give 20147,
    // 2014 and 10 give 201410. The operation code is the bare code, and the reference month comes
    // from the liquidation's date, 20/03 giving "03".
    EXPECT_EQ(staged(QStringLiteral("NUMEROEMPENHO"), l, k, QStringLiteral("20147")), QStringLiteral("0002"));
    EXPECT_EQ(staged(QStringLiteral("REFERENCIAMES"), l, k, QStringLiteral("20148")), QStringLiteral("03"));
    EXPECT_EQ(staged(QStringLiteral("CODIGOOPERACAO"), l, k, QStringLiteral("20147")), QStringLiteral("7"));
    // The rules apply in order: the element first, then the creditor kind, and the note's type
    // last. 20149 and 20147 both carry a note "N", which alone would give 9 as it does for 20148.
    // 201412 has element 39, kind 1 and a note "S", so none of those rules applies and it gets 1.
    const std::pair<const char *, const char *> tipos[] = {
        {"20149", "3"},    // element 14, even with a note "N"
        {"201410", "5"},   // element 33
        {"20147", "4"},    // creditor kind 6, even with a note "N"
        {"20148", "9"},    // note "N"
        {"201412", "1"},
    };
    // Liquidation 10 hangs on commitment 0003, whose budget unit belongs to 8 and 9, so it has to
    // be looked up under 8; the others are unit 7's.
    for (const auto &[numero, tipo] : tipos)
        EXPECT_EQ(staged(QStringLiteral("TIPODOCUMENTO"), c, k, QString::fromLatin1(numero),
                         QString::fromLatin1(numero) == u"201410" ? 8 : 7),
                  QString::fromLatin1(tipo))
            << numero;
    EXPECT_EQ(staged(QStringLiteral("MODELONOTAFISCAL"), c, k, QStringLiteral("20147")), QStringLiteral("AUT123"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_LIQUIDACAO WHERE NUMEROLIQUIDACAO = '201411'"), 0);
}

TEST_F(SicapDocumentosTeste, SegundaExecucaoNadaEstagiaEEscreveOsMesmosArquivos)
{
    executa();
    // The history and value change, and the files are removed, between the two runs. Matching the
    // old files afterwards proves that they were rebuilt from the staged rows, not from the edited
    // sources.
    sql("UPDATE EMPENHO SET EMPHISTORICO = 'Mudou' WHERE EMPCOD = 1");
    sql("UPDATE LIQUIDACAO SET LIQVALOR = 99 WHERE LIQCOD = 7");
    for (const char *nome : {"Empenho.xml", "Liquidacao.xml", "ComprovanteLiquidacao.xml"})
        QFile::remove(QDir(pasta.path()).filePath(QString::fromLatin1(nome)));
    executa();
    for (const char *nome : {"Empenho.xml", "Liquidacao.xml", "ComprovanteLiquidacao.xml"})
        EXPECT_EQ(arquivo(QString::fromLatin1(nome)), esperado(QString::fromLatin1(nome))) << nome;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO"), 4);
    // Liquidations 7, 8, 9 and 12 are staged once for unit 7, and 10 twice, for units 8 and 9,
    // which makes six; there is one supporting document for each.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_LIQUIDACAO"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_COMPROVANTELIQUIDACAO"), 6);
}

TEST_F(SicapDocumentosTeste, OutroBimestreSomaSuasLinhasEAsDoEmpenhoAnteriorNaoVoltam)
{
    // The first bimester stages January's commitment; the second its liquidation alone.
    DefinePeriodoSicap(ctx, 1, ctx.Exercicio);
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_LIQUIDACAO"), 1);   // 201411, of February
    // Only the period changes; the rows staged for bimester 1 stay in the tables and are written
    // again with the new ones.
    DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO WHERE NUMEROEMPENHO = '0004'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO WHERE BIMESTRE = '2'"), 4);
    // These are liquidations 8 and 12, of 20/03 and 02/04. Their commitment keeps its single row
    // from bimester 1.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_LIQUIDACAO WHERE NUMEROEMPENHO = '0004' AND BIMESTRE = '2'"), 2);
    const QByteArray empenhos = arquivo("Empenho.xml");
    EXPECT_TRUE(empenhos.startsWith("<Empenho><IDUNIDADEGESTORA>7</IDUNIDADEGESTORA><BIMESTRE>1</BIMESTRE>"));
    QByteArray segundo = esperado("Empenho.xml");
    // Taking the opening tag off the expected file leaves exactly what the combined file must end
    // with: the rows of bimester 2 and the closing tag, after those of bimester 1.
    segundo.remove(0, QByteArrayLiteral("<Empenho>").size());
    EXPECT_TRUE(empenhos.endsWith(segundo));
    EXPECT_EQ(validaXsd("Empenho.xml", "Empenho.xsd"), QString());
    EXPECT_EQ(validaXsd("Liquidacao.xml", "Liquidacao.xsd"), QString());
}

TEST_F(SicapDocumentosTeste, LinhaRecusadaNaoParaOEscritor)
{
    // A commitment number longer than the staging column is refused; the rest is staged.
    sql("ALTER TABLE EMPENHO ALTER EMPNUMERO TYPE VARCHAR(20)");
    // The source column was widened first so that this number of 20 characters fits there and is
    // refused only when it is staged.
    sql("UPDATE EMPENHO SET EMPNUMERO = '00000000000000000001' WHERE EMPCOD = 1");
    executa();
    // One row fewer than the usual four: 0001 is missing, while 0002 and both rows of 0003 are
    // there. A failure on the first commitment does not hold up those after it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO WHERE NUMEROEMPENHO = '0002'"), 1);
}

TEST_F(SicapDocumentosTeste, FonteDosEmpenhosTrazUmaLinhaPorEmpenhoEUnidadeGestora)
{
    // Appropriation 10 has fund sources 1 ('1001') and 2 ('1002'); a third,
    // 0 ('1000'), belongs to another appropriation. Unit 03/01 is linked to
    // managing units 8 and 9; January's commitment 0004 stays out.
    sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (0, 12, '1000')");
    // Runs the writer's own source query with the parameters for the current period, to look at
    // its rows before the staging key can hide duplicates. A join returning both fund sources of
    // appropriation 10 would list 0001 and 0002 twice.
    platform::Query fonte(banco.db(), TipoEmpenhoSicap().fonte);
    fonte.bind(TipoEmpenhoSicap().parametrosFonte(ctx)).exec();
    QStringList linhas;
    while (fonte.next())
        linhas << fonte.text(QStringLiteral("UOGUNIDADEGESTORA")) + u'/' + fonte.text(QStringLiteral("EMPNUMERO")) + u'/'
                      + fonte.text(QStringLiteral("DPFCODFONTE"));
    // The added source has the lowest key of all, 0, but belongs to appropriation 12. If "1000"
    // appeared here, the lowest key would have been sought without regard to the appropriation.
    EXPECT_EQ(linhas, QStringList({QStringLiteral("7/0001/1001"), QStringLiteral("7/0002/1001"),
                                   QStringLiteral("8/0003/2001"), QStringLiteral("9/0003/2001")}));
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO"), 4);
    EXPECT_EQ(arquivo(QStringLiteral("Empenho.xml")), esperado(QStringLiteral("Empenho.xml")));
}

TEST_F(SicapDocumentosTeste, MesmoNumeroEmDuasUnidadesDaMesmaGestoraFicaOPrimeiroPelaFonte)
{
    // Unit 04/01 is also managing unit 7's; its commitment 0002 takes
    // appropriation 11 (fund source 3, '2001'), the 0002 of 02/01 fund source 1:
    // the key keeps the first in the order of the fund sources, 02/01's.
    sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '04', '01')");
    // Dated 01/04 and so inside the bimester, this commitment is left out only because unit 7
    // already has a number 0002. Its organ, value and history all differ, so any mixing of the two
    // would show in the file.
    empenho({5, "0002", "04", QDate(2014, 4, 1), "77", "04", "122", "0001", "2001", "33903900", "",
             QStringLiteral("Outra unidade"), 11, 0, 0, 1, 0, "1"});
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_EMPENHO WHERE NUMEROEMPENHO = '0002'"), 1);
    EXPECT_EQ(staged(QStringLiteral("IDORGAO"), QStringLiteral("SCP_EMPENHO"), QStringLiteral("NUMEROEMPENHO"),
                     QStringLiteral("0002")),
              QStringLiteral("02"));
    // The file equals the one expected without the extra commitment, so the duplicate leaves no
    // trace in any field.
    EXPECT_EQ(arquivo(QStringLiteral("Empenho.xml")), esperado(QStringLiteral("Empenho.xml")));
}

}
