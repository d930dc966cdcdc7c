/*
 * Runs the procurement writers of the SIM one by one, and then as a whole, against a small set of
 * tenders, publications, bidders, items, appropriations and contracts. A writer is looked up by
 * the name of its button and called with a shared context and database. It stages rows in SIM
 * tables and records what it skips or refuses in SIM_ERROS. Tender rows reach files through a
 * separate final step, while the contract writers stage and write in one go. Commission and
 * persons must be in place before the tenders, and SIM_ERROS is usually emptied after the setup so
 * that the findings counted belong to the writer under test.
 */
#include "platform/AnsiText.h"
#include "platform/Handler.h"
#include "sim/tools/GeradorLicitacaoSim.h"
#include "sim/tools/SimLicitacao.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A competence (April 2013) of an entity whose bookkeeping is kept by the
// procurement program: its tenders, requests, persons and contracts.
class EscritoresGerador : public ::testing::Test {
protected:
    EscritoresGerador()
    {
        // State and city come first because persons refer to them. City 2 has a long name on
        // purpose: the bidders' test expects it cut to its first 30 characters.
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (1, 1, 'Aurora', '321')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES "
             "(2, 1, 'Santa Quiteria do Maranhao Velha')");
        ctx.CodigoMunicipio = QStringLiteral("321");
        ctx.TipoEntidadeSim = 6;
        ctx.Competencia = QStringLiteral("042013");
        ctx.CepEntidadeSim = QStringLiteral("63000000");
        // The folder is derived from municipality, entity type and competence, so those three must
        // be set before this line. Changing the competence later does not move the folder.
        ctx.PastaSaida = PastaSimLicitacao(ctx.CodigoMunicipio, ctx.TipoEntidadeSim, ctx.Competencia);
        // Keeps each text a writer shows as progress, so a test can check which records it went
        // through. The lambda holds this, and both the context and the list belong to the fixture.
        ctx.mostraDado = [this](const QString &t) { dados << t; };
        // The folder is created here so that tests can list it even when a writer produces no
        // file.
        QDir().mkpath(ctx.PastaSaida);
    }
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    void exec(const QString &sql) { db().exec(sql); }
    int conta(const char *sql) { return db().scalar(QString::fromUtf8(sql)).toInt(); }
    // Finds the writer under its button name among those registered for the older SIM window and
    // runs it. For an unknown name ASSERT_NE leaves this helper before the null pointer is used,
    // but the calling test goes on.
    void escritor(const QString &botao)
    {
        const EscritorSim *e = EscritoresSimLicitacao().procura(botao, JanelaSimAntiga);
        ASSERT_NE(e, nullptr) << botao.toStdString();
        (*e)(ctx, db());
    }
    void escritor(const char *botao) { escritor(QString::fromLatin1(botao)); }
    // Returns one text per row, with the columns joined by '|', in the order the query gives them.
    // A NULL becomes an empty text, so NULL and '' look the same unless the query itself tells
    // them apart.
    QStringList linhas(const char *sql)
    {
        QStringList r;
        platform::Query q = db().query(QString::fromUtf8(sql));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
    QString arquivo(const char *nome) const { return ctx.PastaSaida + u'/' + QString::fromLatin1(nome); }
    // Reads the reference file of the same name from the fixtures. It needs no instance, as it
    // touches neither context nor database.
    static QByteArray esperado(const char *nome)
    {
        return testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/gerador/") +
                                                                     QString::fromLatin1(nome)));
    }

    // The commission (code 4) of the month, its manager, and the persons.
    void comissaoEPessoas()
    {
        // The manager's CPF is the one that appears as commission manager in each staged tender.
        // The commission dates from 2 April 2013, inside the competence, so its own writer stages
        // it.
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES (1, '11111111111', 'G', "
             "'2013-01-01')");
        exec("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, COLTIPO) "
             "VALUES (4, 1, '2013-04-02', 'P1', '1')");
        // The persons are chosen for their documents. Person 21 has both CPF and CNPJ and type 2,
        // person 22 has both and type 3, and person 20 has just a CNPJ. Names and addresses with a
        // slash show the cleaning: 'Secretaria/Obras' ends up as 'SecretariaObras'.
        for (const char *p : {"(10, 'Ana Lima', '10101010101', NULL, 2, NULL, NULL, NULL, NULL, NULL)",
                              "(11, 'Bruno', '11011011011', NULL, 2, NULL, NULL, NULL, NULL, NULL)",
                              "(12, 'Carla', '12012012012', NULL, 2, NULL, NULL, NULL, NULL, NULL)",
                              "(20, 'Empresa X', NULL, '12345678000199', 1, 'Rua B, 10', 'Centro', '61', 2, "
                              "'(85)9999-8888')",
                              "(21, 'Joao', '21021021021', '99999999000100', 2, 'Rua C', 'Alto', '63000000', 1, "
                              "'8533334444')",
                              "(22, 'Coop Y', '22022022022', '22333444000155', 3, 'Av. D/E', 'Sul', NULL, 1, NULL)",
                              "(30, 'Secretaria/Obras', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL)"})
            exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCNPJ, PESTIPO, PESENDERECO, "
                                "PESBAIRRO, PESCEP, PESCIDADE, PESTELEFONE) VALUES ") +
                 QString::fromLatin1(p));
        // Sets the state for the persons in one statement, which saves a column in the inserts
        // above.
        exec("UPDATE PESSOA SET PESUF = 'CE'");
        // Stages the commission before any tender writer runs.
        escritor("CL-503");
    }
    // Seven tenders: five of the month with a commission, one homologated in
    // May, one whose commission does not exist.
    void licitacoes(bool comPessoas = true)
    {
        // The contracts' fixture has already inserted commission and persons in its constructor.
        // It passes false, as a second insert would repeat the same codes.
        if (comPessoas)
            comissaoEPessoas();
        // Holds 606 characters with a slash at the sixth place. Removing the slash leaves 605,
        // which is still more than the 510 that are kept, so both cleaning and cutting are
        // exercised.
        const QString justificativa = QStringLiteral("Preço/") + QString(600, u'a');
        // The homologation date, the fourth value, decides the competence: tenders 1 to 5 and 7
        // fall in April 2013 and tender 6 in May. '@J' marks the place where the long
        // justification is put in later.
        const char *tenders[] = {
            "(1, '001/2013', '2013-03-01', '2013-04-05', 3, 'Compra: papel!', 1500.5, '09:30:00', '2013-03-20', '2', "
            "'@J', 'Menor preço (único)', 77, 30, 4)",
            "(2, '002/2013', '2013-03-02', '2013-04-06', 2, 'Obj 2', 10, NULL, NULL, '1', NULL, NULL, 88, NULL, 4)",
            "(3, '003/2013', '2013-03-03', '2013-04-07', 11, 'Obj 3', 0, NULL, NULL, '1', NULL, NULL, NULL, NULL, 4)",
            "(4, '004/2013', '2013-03-04', '2013-04-08', 6, 'Obj 4', 98765.4, '14:45:10', '2013-03-22', '2', 'x', "
            "'y', 77, 30, 4)",
            "(5, '005/2013', '2013-03-05', '2013-04-09', 1, 'Obj 5', 20, NULL, '2013-03-25', '3', NULL, NULL, NULL, "
            "NULL, 4)",
            "(6, '006/2013', '2013-03-06', '2013-05-02', 3, 'Maio', 1, NULL, NULL, '1', NULL, NULL, NULL, NULL, 4)",
            "(7, '007/2013', '2013-03-07', '2013-04-10', 3, 'Sem comissão', 1, NULL, NULL, '1', NULL, NULL, NULL, "
            "NULL, 50)"};
        // The quotes are part of the replaced text, so the justification goes in as a complete SQL
        // literal. Rows without the marker pass through unchanged.
        for (const char *l : tenders)
            exec(QStringLiteral("INSERT INTO SCI_LICITACAO (LIC_ISN, LIC_NUMERO, LIC_DATAAUTUACAO, LIC_DTHOMOLOGACAO, "
                                "LIC_MODALIDADE, LIC_OBJETO, LIC_VALORREFERENCIA, LIC_HRABERTURA, LIC_DTABERTURA, "
                                "LIC_TIPOCONTRATACAO, LIC_JUSTIFICATIVAPRECO, LIC_MOTIVOESCOLHAFORNECEDOR, "
                                "LIC_FUNDAMENTACAOLEGAL, LIC_ORGGERPRECO, COLCOD) VALUES ") +
                 QString::fromUtf8(l).replace(QStringLiteral("'@J'"), u'\'' + justificativa + u'\''));
        // Tenders 1 and 4 refer to this entry, while the 88 of tender 2 has no row.
        exec("INSERT INTO SCI_MULTIVALORES (MLT_ISN) VALUES (77)");
        for (const char *s : {"(1, '0101')", "(2, '0202')", "(3, '0303')"})
            exec(QStringLiteral("INSERT INTO SCI_SOLICITACAO (SOL_ISN, UNDUNIFICADO) VALUES ") + QString::fromLatin1(s));
        // A tender gets its unit through its request: tender 2 leads to unit 0202, tender 5 to
        // 0303, and the rest to 0101. The unit then leads to the responsible persons.
        for (const char *s : {"(1, 1)", "(2, 2)", "(3, 1)", "(4, 1)", "(5, 3)", "(6, 1)", "(7, 1)"})
            exec(QStringLiteral("INSERT INTO SCI_LICITACAOSOLICITACAO (LIC_ISN, SOL_ISN) VALUES ") + QString::fromLatin1(s));
        // Unit 0101: legal opinion Ana, homologation Bruno; 0202: legal opinion Carla; 0303: nobody.
        for (const char *r : {"(1, 10, 4)", "(2, 11, 3)", "(3, 12, 4)"})
            exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS (RES_ISN, PESCOD, RES_TIPO) VALUES ") + QString::fromLatin1(r));
        // Ties responsible persons to units by the code of SCI_RESPONSAVEIS and not by person.
        // Unit 0303 gets none, which forces the fallback.
        for (const char *u : {"('0101', 1)", "('0101', 2)", "('0202', 3)"})
            exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS_UO (UNDUNIFICADO, RES_ISN) VALUES ") + QString::fromLatin1(u));
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    // Declared after the temporary root and database, so it is destroyed before them.
    SimContexto ctx;
    QStringList dados;
};

// The order of these columns is the order of the fields in the expected rows. The text ends
// without a sort clause, and the caller appends its own. TPENVIO comes last and is empty in a
// newly staged row.
const char *const ColunasLI =
    "SELECT LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_DATA_PROCESSO, LI_NUMERO, LI_MODALIDADE_PROCESSO, LI_OBJETO, "
    "LI_VALOR_ESTIMADO, LI_CPF_RESP_PARECER_JURIDICO, LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, "
    "LI_DATA_CRIACAO_COMISSAO, LI_SEQ_COMISSAO, LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, "
    "LI_DATA_HOMOLOGACAO, LI_HORA, LI_DATA_ABERTURA, LI_MODALIDADE, LI_TIPO, LI_SUPERIOR_DESCLASIFICATORIO, "
    "LI_FUNDAMENTACAO, LI_ORGAO_GERENCIADOR, LI_COMPETENCIA, LI_DATA_REFERENCIA, TPENVIO FROM SIM_LI501 ";

} // namespace

// Checks two small rules without a database: the pair of codes for a tender's modality, and the
// running number of its publications.
TEST(GeradorLicitacaoRegras, ModalitiesAndPublicationSequence)
{
    struct Caso {
        int modalidade;
        const char *processo;
        const char *sim;
    };
    // Each case is the modality, then the process letter, then the SIM modality. Only 4 to 9 get a
    // code of their own, all with the letter N; the others share 9. Modality 0 stands for an
    // unlisted value and yields N and 9.
    for (const Caso &c : std::initializer_list<Caso>{{3, "D", "9"}, {2, "I", "9"}, {10, "R", "9"}, {11, "R", "9"},
                                                     {1, "N", "9"}, {4, "N", "1"}, {5, "N", "2"}, {6, "N", "3"},
                                                     {7, "N", "5"}, {8, "N", "4"}, {9, "N", "6"}, {0, "N", "9"}}) {
        EXPECT_EQ(ModalidadeProcessoGeradorSim(c.modalidade), QString::fromLatin1(c.processo)) << c.modalidade;
        EXPECT_EQ(ModalidadeGeradorSim(c.modalidade), QString::fromLatin1(c.sim)) << c.modalidade;
    }
    SequenciaPublicacaoSim s;
    QList<int> r;
    // The counter remembers just the previous number. A, A gives 1, 2; B starts at 1; and the A
    // that follows starts at 1 again instead of going on to 3.
    for (const char *n : {"A", "A", "B", "A", "A"})
        r << s.proxima(QString::fromLatin1(n));
    EXPECT_EQ(r, (QList<int>{1, 2, 1, 1, 2}));
}

// Follows seven tenders through the writer three times: on an empty history, on one already
// filled, and with no responsible persons registered.
TEST_F(EscritoresGerador, TendersOfTheMonthByModality)
{
    licitacoes();
    exec("DELETE FROM SIM_ERROS");
    escritor("LI-501");
    const QStringList r = linhas((QString::fromLatin1(ColunasLI) + QStringLiteral("ORDER BY LI_NUMERO")).toUtf8());
    // Tender 1 (modality 3): a direct purchase; 2 gets the fallback
    // homologation person, 5 the fallback legal opinion; 6 (May) and 7 (no
    // commission) are not staged.
    EXPECT_EQ(r, (QStringList{
                     "501|321|20130301|001/2013|D|Compra papel|1500.5|10101010101|Ana Lima|11111111111|20130402|04|"
                     "11011011011|Bruno|20130405||0|9|9|0|77|SecretariaObras|042013|201304|",
                     "501|321|20130302|002/2013|I|Obj 2|10|12012012012|Carla|11111111111|20130402|04|11011011011|"
                     "Bruno|20130406||0|9|9|0|||042013|201304|",
                     "501|321|20130303|003/2013|R|Obj 3|0|10101010101|Ana Lima|11111111111|20130402|04|11011011011|"
                     "Bruno|20130407||0|9|9|0|||042013|201304|",
                     "501|321|20130304|004/2013|N|Obj 4|98765.4|10101010101|Ana Lima|11111111111|20130402|04|"
                     "11011011011|Bruno|20130408|14:45|20130322|3|2|98765.4|||042013|201304|",
                     "501|321|20130305|005/2013|N|Obj 5|20|10101010101|Ana Lima|11111111111|20130402|04|11011011011|"
                     "Bruno|20130409||20130325|9|3|20|||042013|201304|"}));
    // Justification and supplier choice of the direct purchase cleaned and cut to 510.
    EXPECT_EQ(linhas("SELECT CHAR_LENGTH(LI_JUSTIFICATIVA_PRECO), SUBSTRING(LI_JUSTIFICATIVA_PRECO FROM 1 FOR 6), "
                     "LI_ESCOLHA_FORNECEDOR FROM SIM_LI501 WHERE LI_NUMERO = '001/2013'"),
              QStringList{"510|Preçoa|Menor preço único"});
    // Tender 4 has 'x' and 'y' in these two columns of its source. They are not carried over for
    // an N process, so both come out empty.
    EXPECT_EQ(linhas("SELECT LI_JUSTIFICATIVA_PRECO, LI_ESCOLHA_FORNECEDOR FROM SIM_LI501 WHERE LI_NUMERO = '004/2013'"),
              QStringList{"|"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);

    // Staged already: a warning per tender with the commission code and the number.
    escritor("LI-501");
    // Staging again adds no row: the five already present are met and reported, not replaced.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), 5);
    // LINHA counts from 101, so the first two tenders get 101 and 102.
    EXPECT_EQ(linhas("SELECT FIRST 2 OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              (QStringList{"Aviso|501-Licitações|Licitações|Registro Já Existe no Banco|4|001/2013|101",
                           "Aviso|501-Licitações|Licitações|Registro Já Existe no Banco|4|002/2013|102"}));

    // Nobody registered for either role: both persons empty.
    exec("DELETE FROM SIM_LI501");
    exec("DELETE FROM SCI_RESPONSAVEIS");
    escritor("LI-501");
    // DISTINCT folds the five equal rows into one. The concatenation also proves that the fields
    // hold empty texts, since in SQL a NULL in any of them would make the whole result NULL and
    // the row would read as "" instead of "|||".
    EXPECT_EQ(linhas("SELECT DISTINCT LI_CPF_RESP_PARECER_JURIDICO || '|' || LI_NOME_RESP_PARECER_JURIDICO || '|' || "
                     "LI_CPF_RESPON_HOMOLOGACAO || '|' || LI_RESPON_HOMOLOGACAO FROM SIM_LI501"),
              QStringList{"|||"});
}

// Publications are numbered within a tender, but only while its rows follow one another. The data
// therefore returns to tender 1 after a row of tender 2.
TEST_F(EscritoresGerador, PublicationsNumberedOverConsecutiveRowsOfATender)
{
    licitacoes();
    // Kind 4 keeps its code in the staged row, while kind 8 is staged with code 9, so both paths
    // are covered.
    exec("INSERT INTO SCI_TIPOS_PUBLICACAO (TPU_ISN, TPU_NOME) VALUES (4, 'Diário Oficial')");
    exec("INSERT INTO SCI_TIPOS_PUBLICACAO (TPU_ISN, TPU_NOME) VALUES (8, 'Internet')");
    // Four of tender 1, one of tender 2, one more of tender 1, one of May's tender.
    for (const char *p : {"(1, 4, '2013-03-10')", "(1, 8, '2013-03-11')", "(1, 4, '2013-03-12')", "(1, 4, '2013-03-13')",
                          "(2, 4, '2013-03-14')", "(1, 8, '2013-03-15')", "(6, 4, '2013-03-16')"})
        exec(QStringLiteral("INSERT INTO SCI_LICITACAO_PUBLICACAO (LIC_ISN, TPU_ISN, LPU_DATA) VALUES ") +
             QString::fromLatin1(p));
    exec("DELETE FROM SIM_ERROS");
    escritor("PE-502");
    // The opening date staged with a publication is the date the tender was filed: 20130301 for
    // tender 1, whatever the day of publication.
    EXPECT_EQ(linhas("SELECT PE_TIPO_DOCUMENTO, PE_CODIGO_MUNICIPIO, PE_DATA_ABERTURA, PE_NUMERO_LICITACAO, PE_SEQ, "
                     "PE_COD_VEICULO_PUBLIC, PE_VEICULO_PUBLICACAO, PE_DATA_PUBLICACAO, PE_COMPETENCIA, "
                     "PE_DATA_REFERENCIA FROM SIM_PE502 ORDER BY PE_DATA_PUBLICACAO"),
              (QStringList{"502|321|20130301|001/2013|01|4|Diário Oficial|20130310|042013|201304",
                           "502|321|20130301|001/2013|02|9|Internet|20130311|042013|201304",
                           "502|321|20130301|001/2013|03|4|Diário Oficial|20130312|042013|201304",
                           "502|321|20130301|001/2013|04|4|Diário Oficial|20130313|042013|201304",
                           "502|321|20130302|002/2013|01|4|Diário Oficial|20130314|042013|201304"}));
    // Tender 1's publication after tender 2's starts at 01 again: a duplicate.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              QStringList{"Aviso|502-P. Edital|P. Edital|Registro já Existe no Banco|001/2013|001/2013|106"});
    // The number is shown for each row tried, the refused one included, which makes six. The May
    // tender never gets that far.
    EXPECT_EQ(dados, (QStringList{"001/2013", "001/2013", "001/2013", "001/2013", "002/2013", "001/2013"}));
}

TEST_F(EscritoresGerador, BiddersWithTheirDocumentByPersonType)
{
    licitacoes();
    // The values are link, tender and person. The last one bids in tender 6, which belongs to May
    // and must not appear.
    for (const char *p : {"(1, 1, 21)", "(2, 1, 20)", "(3, 4, 22)", "(4, 6, 21)"})
        exec(QStringLiteral("INSERT INTO SCI_LICITACAOPESSOA (LIP_ISN, LIC_ISN, PESCOD) VALUES ") + QString::fromLatin1(p));
    exec("DELETE FROM SIM_ERROS");
    escritor("LT-505");
    // Type 2 takes the CPF and types 1 and 3 the CNPJ: Joao has both and is staged with
    // 21021021021. The phone '(85)9999-8888' is cut to 11 characters, '(85)9999-88'. Coop Y has no
    // postal code, so its address keeps a bare 'CEP' between the commas.
    EXPECT_EQ(linhas("SELECT LT_TIPO_DOCUMENTO, LT_CODIGO_MUNICIPIO, LI_DATA_ABERTURA, LT_NUMERO, LT_TIPO_DOC_LICITANTE, "
                     "LT_DOC_LICITANTE, LT_LICITANTE, LT_ENDERECO, LT_FONE, LT_CEP, LT_MUNICIPIO, LT_UF, "
                     "LT_COMPETENCIA, LT_DATA_REFERENCIA FROM SIM_LT505 ORDER BY LT_NUMERO, LT_LICITANTE"),
              (QStringList{"505|321|20130301|001/2013|1|12345678000199|Empresa X|Rua B, 10,Centro,CEP61,Santa Quiteria do "
                           "Maranhao Vel,CE|(85)9999-88|61|Santa Quiteria do Maranhao Vel|CE|042013|201304",
                           "505|321|20130301|001/2013|2|21021021021|Joao|Rua C,Alto,CEP63000000,Aurora,CE|8533334444|"
                           "63000000|Aurora|CE|042013|201304",
                           "505|321|20130304|004/2013|3|22333444000155|Coop Y|Av. DE,Sul,CEP,Aurora,CE|||Aurora|CE|"
                           "042013|201304"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
    // The first bidder's finding carries LINHA 1.
    escritor("LT-505");
    EXPECT_EQ(linhas("SELECT FIRST 1 OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, LINHA FROM SIM_ERROS"),
              QStringList{"Aviso|505-Licitantes|Licitantes|Registro já Existe no Banco|001/2013|1"});
}

// An item is staged once, from the proposal ranked first, with the unit price taken from that
// proposal and the total worked out from it. The test then covers a repeated run and a row that
// the database refuses.
TEST_F(EscritoresGerador, ItemsWithTheWinningProposal)
{
    licitacoes();
    // The unit is cut to 10 characters, so 'Quilograma bruto' is staged as 'Quilograma'.
    exec("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Quilograma bruto')");
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'Caneta', 1)");
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'Papel A4 (resma)', 1)");
    // Unit 9 does not exist. The item is still staged, but both its name and its unit come out
    // empty, leaving the bare text 'Item Licitado '.
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (3, 'Sem unidade', 9)");
    // The values are item line, tender, item and quantity. The 2.6 is staged as 3, and the total
    // follows the rounded figure: 3 x 9.5 = 28.5.
    for (const char *i : {"(1, 1, 1, 3)", "(2, 4, 2, 2.6)", "(3, 5, 3, 1)", "(4, 6, 1, 1)"})
        exec(QStringLiteral("INSERT INTO SCI_LICITACAO_ITENS (LIT_ISN, LIC_ISN, ITDCOD, LIT_QTDE) VALUES ") +
             QString::fromLatin1(i));
    exec("INSERT INTO SCI_LICITACAOPESSOA (LIP_ISN, LIC_ISN, PESCOD) VALUES (1, 1, 21)");
    exec("INSERT INTO SCI_LICITACAOPESSOA (LIP_ISN, LIC_ISN, PESCOD) VALUES (2, 4, 20)");
    // Changes the modality before the writer runs, so that one tender takes the final value 9.5
    // where tender 1 uses the first value 2.5, giving 3 x 2.5 = 7.5.
    exec("UPDATE SCI_LICITACAO SET LIC_MODALIDADE = 9 WHERE LIC_ISN = 4");
    // Tender 4 is of modality 9: the final value; a losing proposal is not selected.
    for (const char *p : {"(11, 1, 1, 1, 2.5, 2.4)", "(12, 1, 2, 2, 2.0, 2.0)", "(21, 2, 2, 1, 10.0, 9.5)",
                          "(31, 3, 9, 1, 7.0, NULL)", "(41, 4, 1, 1, 1.0, 1.0)"})
        exec(QStringLiteral("INSERT INTO SCI_LICITACAO_PROPOSTA_ITEM (LPI_ISN, LIT_ISN, LIP_ISN, LPI_CLASSIFICACAO, "
                            "LPI_VALOR, LPI_VALOR_FINAL) VALUES ") +
             QString::fromLatin1(p));
    exec("DELETE FROM SIM_ERROS");
    escritor("TL-506");
    // The item sequence is the code of the proposal: 11, 21 and 31. Proposal 12 is ranked second
    // and 41 belongs to the May tender, so neither is here. Proposal 31 names a bidder that does
    // not exist and is staged with an empty winner.
    EXPECT_EQ(linhas("SELECT TL_TIPO_DOCUMENTO, TL_CODIGO_MUNICIPIO, TL_DATA_ABERTURA, TL_NUMERO, TL_SEQ_ITEM, "
                     "TL_DESC_ITEM, TL_UNIDADE_ITEM, TL_QUANTIDADE_ITEM, TL_VALOR_UNITARIO, TL_VALOR_VENCEDOR, "
                     "TL_TIPO_DOC_VENCEDOR, TL_DOC_VENCEDOR, TL_COMPETENCIA, TL_DATA_REFERENCIA FROM SIM_TL506 "
                     "ORDER BY TL_SEQ_ITEM"),
              (QStringList{"506|321|20130301|001/2013|11|Item Licitado Caneta|Quilograma|3|2.5|7.5|2|21021021021|"
                           "042013|201304",
                           "506|321|20130304|004/2013|21|Papel A4 resma|Quilograma|3|9.5|28.5|1|12345678000199|042013|"
                           "201304",
                           "506|321|20130305|005/2013|31|Item Licitado ||1|7|7|||042013|201304"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
    // Staged already: no finding.
    escritor("TL-506");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);

    // Any other refusal (a name longer than its column) is an error with the database's text.
    exec(QStringLiteral("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (5, '%1', 1)")
             .arg(QString(300, u'x')));
    exec("INSERT INTO SCI_LICITACAO_ITENS (LIT_ISN, LIC_ISN, ITDCOD, LIT_QTDE) VALUES (5, 2, 5, 1)");
    exec("INSERT INTO SCI_LICITACAO_PROPOSTA_ITEM (LPI_ISN, LIT_ISN, LIP_ISN, LPI_CLASSIFICACAO, LPI_VALOR) "
         "VALUES (51, 5, 9, 1, 1)");
    escritor("TL-506");
    // The new proposal 51 comes fourth after 11, 21 and 31, hence LINHA 104. Its code stands in
    // both occurrence columns.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              QStringList{"Erro|506-Ítens|Ítens|51|51|104"});
    // Only a part of the message is compared, as its wording belongs to the database.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).toString().contains(QStringLiteral("truncation")));
    // The refusal concerns just the one row: the three staged earlier remain.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TL506"), 3);
}

// An appropriation gets the value of every request of the tender that names it. A request's items
// are summed in full for each of its appropriations and not shared out among them.
TEST_F(EscritoresGerador, AppropriationsSummedOverTheTendersRequests)
{
    licitacoes();
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
         "DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
         "(70, '02', '01', '04', '122', '0002', '2', '001', '0000', '33903000')");
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
         "DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
         "(71, '03', '01', '10', '301', '0003', '1', '002', '0000', '44905200')");
    // Tender 1 has requests 1 and 4, both naming appropriation 70; request 1 also names 71.
    exec("INSERT INTO SCI_SOLICITACAO (SOL_ISN, UNDUNIFICADO) VALUES (4, '0101')");
    // Gives tender 1 a second request, so that appropriation 70 is reached by two paths and must
    // still be staged as one row.
    exec("INSERT INTO SCI_LICITACAOSOLICITACAO (LIC_ISN, SOL_ISN) VALUES (1, 4)");
    for (const char *d : {"(1, 70)", "(4, 70)", "(1, 71)", "(3, 70)"})
        exec(QStringLiteral("INSERT INTO SCI_SOLICITACAO_DOTACAO (SOL_ISN, DOTREDUZIDO) VALUES ") + QString::fromLatin1(d));
    // The values are request, quantity and price. Request 1 is worth 2 x 10.5 + 1 x 4 = 25,
    // request 4 is 3 x 2 = 6, and request 3 is 1. Appropriation 70 of tender 1 therefore gets 25 +
    // 6 = 31, and 71, named by request 1 alone, gets 25.
    for (const char *i : {"(1, 2, 10.5)", "(1, 1, 4)", "(4, 3, 2)", "(3, 1, 1)"})
        exec(QStringLiteral("INSERT INTO SCI_SOLICITACAO_ITENS (SOL_ISN, SOI_QTDE, SOI_VLRBASE) VALUES ") +
             QString::fromLatin1(i));
    // Leaves tenders 1 and 5, so that the expected list stays short.
    exec("DELETE FROM SCI_LICITACAOSOLICITACAO WHERE LIC_ISN NOT IN (1, 5)");
    exec("DELETE FROM SIM_ERROS");
    escritor("DL-507");
    // DL_LICITACAO is expected to be NULL. COALESCE turns that into the word 'null', because the
    // helper would otherwise show it as an empty text.
    EXPECT_EQ(linhas("SELECT DL_TIPO_DOCUMENTO, DL_CODIGO_MUNICIPIO, DL_DATA_ABERTURA, DL_NUMERO, DL_EXERCICIO, "
                     "DL_CODIGO_ORGAO, DL_CODIGO_UNIDADE, DL_CODIGO_FUNCAO, DL_CODIGO_SUBFUNCAO, DL_CODIGO_PROGRAMA, "
                     "DL_CODIGO_PA, DL_NUMERO_PA, DL_NUMERO_SUBPA, DL_ELEMENTO, DL_VALOR, DL_COMPETENCIA, "
                     "DL_DATA_REFERENCIA, COALESCE(CAST(DL_LICITACAO AS VARCHAR(11)), 'null'), DL_DOTACAO FROM SIM_DL507 ORDER BY DL_NUMERO, DL_DOTACAO"),
              (QStringList{"507|321|20130301|001/2013|201300|02|01|04|122|0002|2|001|0000|33903000|31|042013|201304|null|70",
                           "507|321|20130301|001/2013|201300|03|01|10|301|0003|1|002|0000|44905200|25|042013|201304|null|71",
                           "507|321|20130305|005/2013|201300|02|01|04|122|0002|2|001|0000|33903000|1|042013|201304|null|"
                           "70"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
}

// An appropriation that a request names and DOTACOES lacks is tried and
// refused by the history's reference, with its finding.
TEST_F(EscritoresGerador, AnAppropriationMissingFromTheBudgetIsAFinding)
{
    licitacoes();
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
         "DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
         "(70, '02', '01', '04', '122', '0002', '2', '001', '0000', '33903000')");
    // Both rows belong to request 1, but only appropriation 70 exists in DOTACOES.
    for (const char *d : {"(1, 70)", "(1, 72)"})
        exec(QStringLiteral("INSERT INTO SCI_SOLICITACAO_DOTACAO (SOL_ISN, DOTREDUZIDO) VALUES ") + QString::fromLatin1(d));
    exec("INSERT INTO SCI_SOLICITACAO_ITENS (SOL_ISN, SOI_QTDE, SOI_VLRBASE) VALUES (1, 2, 10.5)");
    // With tender 1 alone, both the staged row and the finding can be compared as single rows.
    exec("DELETE FROM SCI_LICITACAOSOLICITACAO WHERE LIC_ISN <> 1");
    exec("DELETE FROM SIM_ERROS");
    escritor("DL-507");
    // The value is 2 x 10.5 = 21. The refusal of 72 does not stop 70 from being staged.
    EXPECT_EQ(linhas("SELECT DL_NUMERO, DL_DOTACAO, DL_VALOR FROM SIM_DL507"), QStringList{"001/2013|70|21"});
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2 FROM SIM_ERROS"),
              QStringList{"Erro|507-Dotações Licitad|Dotações|Registro não localizado na Tabela de Dotações|001/2013|"
                          "001/2013"});
}

namespace {

// Contracts signed in April 2013, with the units' staged managers and a staged work.
class ContratosGerador : public EscritoresGerador {
protected:
    ContratosGerador()
    {
        // Inserted here for the contracted persons, so a test that adds the tenders afterwards
        // must call licitacoes(false).
        comissaoEPessoas();
        // Contract 3 has an 18-digit number, which leaves little room for an addendum number.
        // Contract 5 names person 99, who does not exist, so it can appear among the contracts but
        // not among the contracted parties.
        for (const char *c : {"(1, '27', '2013-01-15', 3, '02', '01', 9, 20)", "(2, '15', '2013-04-02', 1, '02', '01', 0, 21)",
                              "(3, '123456789012345678', '2013-04-03', 1, '02', '01', 0, 21)",
                              "(4, '40', '2013-04-04', 2, '03', '01', 12, 22)", "(5, '41', '2013-04-05', 1, '03', '01', 0, 99)"})
            exec(QStringLiteral("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRTIPO, CTRORGAO, CTRUNIDADE, CTROBRA, "
                                "CTRPESSOA) VALUES ") +
                 QString::fromLatin1(c));
        // The signing date of these rows, and not the contract's own date, places them in the
        // month: contract 1 is from January, yet two of its addenda count for April. Row 6 was
        // signed in March and is left out. Contract number and addendum number are joined, so '27'
        // and 3 make '273'.
        for (const char *a : {"(1, 1, 3, '2', '2013-04-10', '2013-04-10', '2013-12-31', 'Aditivo de prazo   ', 1000)",
                              "(2, 1, 4, '4', '2013-04-11', '2013-04-11', '2013-06-30', 'Reajuste', 0)",
                              "(3, 2, 0, '1', '2013-04-20', '2013-04-20', '2014-04-19', 'Serviços: limpeza', 12345.6)",
                              "(4, 3, 123, '2', '2013-04-21', '2013-04-21', '2013-05-21', 'Longo', 10)",
                              "(5, 4, 0, '1', '2013-04-22', '2013-04-22', '2013-10-22', 'Obra', 500)",
                              "(6, 2, 1, '2', '2013-03-05', '2013-03-05', '2013-09-05', 'Março', 7)",
                              "(7, 5, 0, '1', '2013-04-23', '2013-04-23', '2013-04-30', 'Sem contratado', 1)"})
            exec(QStringLiteral("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, "
                                "ADCASSINATURA, ADCINICIO, ADCFINAL, ADCOBJETO, ADCVALOR) VALUES ") +
                 QString::fromUtf8(a));
        // Managers of unit 02.01 since February and since August.
        exec("INSERT INTO SIM_GE101 (GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) "
             "VALUES ('02', '01', '22222222222', 20130201, '022013')");
        // Two managers of one unit test the choice by date: in April 2013 the first has already
        // started and the second has not.
        exec("INSERT INTO SIM_GE101 (GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) "
             "VALUES ('02', '01', '88888888888', 20130801, '082013')");
        // Contract 1 refers to work 9, which is stored here as '0009'. The work 12 of contract 4
        // has no such row.
        exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO, OS_COMPETENCIA) "
             "VALUES ('0009', 20130105, 20131231, '1', '012013')");
        exec("DELETE FROM SIM_ERROS");
    }
};

} // namespace

// Each contract writer both stages its rows and writes its file, so the files are compared without
// the final step having run.
TEST_F(ContratosGerador, ContractsAndPartiesStagedAndWrittenAtOnce)
{
    // The step counter starts from a known value, as each of the two writers adds one to it.
    ctx.PassoSim = 0;
    escritor("CO-511");
    EXPECT_EQ(ctx.PassoSim, 1);
    escritor("CT-512");
    EXPECT_EQ(ctx.PassoSim, 2);
    // Five rows are expected: of the seven inserted, one is of March and one has a number that is
    // too long. The parties' file has one fewer, for the contract without a person.
    EXPECT_EQ(testing_support::readAll(arquivo("CO201304.LCO")), esperado("CO201304.LCO"));
    EXPECT_EQ(testing_support::readAll(arquivo("CT201304.LCO")), esperado("CT201304.LCO"));
    // The object kept cleaned with its blanks; the line trims them.
    EXPECT_EQ(linhas("SELECT CO_OBJETO FROM SIM_CO511 WHERE CO_NUM_CONTRATO = '273'"),
              QStringList{"Aditivo de prazo   "});
    // The addendum whose number does not fit: neither kind staged nor written.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2 FROM SIM_ERROS ORDER BY TABELA"),
              (QStringList{"Erro|511-Contratos|Contratos|Erro no Contrato verifique o tamanho do numero do contrato|"
                           "123456789012345678123|123456789012345678123",
                           "Erro|513-Contratados|Contratados|Erro no Contrato verifique o tamanho do número do contrato|"
                           "123456789012345678123|123456789012345678123"}));
    // The line counts are padded to six digits. The writer called as CT-512 registers its file
    // under code 513.
    EXPECT_EQ(linhas("SELECT CODARQ, ARQUIVO, NOME, LINHAS, SOMATORIO, MESANO, BLOCO, ORDEM FROM SIM_ARQUIVOS "
                     "ORDER BY CODARQ"),
              (QStringList{"511|CO201304.LCO|CONTRATOS|000005||042013|B|23",
                           "513|CT201304.LCO|CONTRATADOS|000004||042013|B|23"}));

    // A second run: the rows staged before are passed over and written again.
    escritor("CO-511");
    // The count stays at five and the file is rewritten from rows already staged, so a repeated
    // run gives the same bytes.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511"), 5);
    EXPECT_EQ(testing_support::readAll(arquivo("CO201304.LCO")), esperado("CO201304.LCO"));
    // The two findings are the oversized number, reported once in each run. The five rows met
    // again add none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA = '511-Contratos'"), 2);
}

// No addendum was signed in June 2013. An empty month must leave neither an empty file nor a
// register row.
TEST_F(ContratosGerador, AMonthWithoutDocumentsWritesNothing)
{
    // Only the competence changes; the output folder remains the one computed for April, and it is
    // the folder listed below.
    ctx.Competencia = QStringLiteral("062013");
    escritor("CO-511");
    escritor("CT-512");
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511"), 0);
}

// Rows are inserted straight into the SIM tables, so the test checks only how staged rows become
// files and register entries, without any writer before it.
TEST_F(EscritoresGerador, FinalStepWritesTheStagedRowsOfTheCompetence)
{
    const auto insere = [this](const char *sql) { exec(sql); };
    // The object contains double quotes, the same character that encloses texts in the file, so
    // the reference file also settles how they are treated.
    insere("INSERT INTO SIM_LI501 (LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_DATA_PROCESSO, LI_NUMERO, "
           "LI_MODALIDADE_PROCESSO, LI_OBJETO, LI_VALOR_ESTIMADO, LI_CPF_RESP_PARECER_JURIDICO, "
           "LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_SEQ_COMISSAO, "
           "LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, LI_DATA_HOMOLOGACAO, LI_HORA, LI_DATA_ABERTURA, "
           "LI_MODALIDADE, LI_TIPO, LI_SUPERIOR_DESCLASIFICATORIO, LI_JUSTIFICATIVA_PRECO, LI_ESCOLHA_FORNECEDOR, "
           "LI_FUNDAMENTACAO, LI_ORGAO_GERENCIADOR, LI_COMPETENCIA, LI_DATA_REFERENCIA, TPENVIO) VALUES "
           "('501', '321', 20130304, '004/2013', 'N', 'Obras \"A\"', 98765.4, '10101010101', 'Ana Lima', "
           "'11111111111', 20130402, '04', '11011011011', 'Bruno', 20130408, '14:45', 20130322, '3', '2', 98765.4, "
           "'', '', '', '', '042013', '201304', '')");
    // This row carries municipality 999, unlike the context's 321, and is still written:
    // LI201304.LCO counts two lines. The competence selects the rows, not the municipality.
    insere("INSERT INTO SIM_LI501 (LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_DATA_PROCESSO, LI_NUMERO, "
           "LI_MODALIDADE_PROCESSO, LI_OBJETO, LI_VALOR_ESTIMADO, LI_CPF_RESP_PARECER_JURIDICO, "
           "LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_SEQ_COMISSAO, "
           "LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, LI_DATA_HOMOLOGACAO, LI_HORA, LI_DATA_ABERTURA, "
           "LI_MODALIDADE, LI_TIPO, LI_SUPERIOR_DESCLASIFICATORIO, LI_JUSTIFICATIVA_PRECO, LI_ESCOLHA_FORNECEDOR, "
           "LI_FUNDAMENTACAO, LI_ORGAO_GERENCIADOR, LI_COMPETENCIA, LI_DATA_REFERENCIA, TPENVIO) VALUES "
           "('501', '999', 20130301, '001/2013', 'D', 'Compra papel', 0, '', '', '11111111111', 20130402, '04', "
           "'', '', 20130405, '', 0, '9', '9', 0, 'Preço único', 'Menor preço', '77', 'SecretariaObras', '042013', "
           "'201304', '')");
    // A tender of May is not the competence's.
    insere("INSERT INTO SIM_LI501 (LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_NUMERO, LI_COMPETENCIA) "
           "VALUES ('501', '321', '006/2013', '052013')");
    insere("INSERT INTO SIM_TL506 (TL_TIPO_DOCUMENTO, TL_CODIGO_MUNICIPIO, TL_DATA_ABERTURA, TL_NUMERO, TL_SEQ_ITEM, "
           "TL_DESC_ITEM, TL_UNIDADE_ITEM, TL_QUANTIDADE_ITEM, TL_VALOR_UNITARIO, TL_VALOR_VENCEDOR, "
           "TL_TIPO_DOC_VENCEDOR, TL_DOC_VENCEDOR, TL_COMPETENCIA, TL_DATA_REFERENCIA, TPENVIO) VALUES "
           "('506', '321', 20130304, '004/2013', 21, 'Papel A4 resma', 'Quilograma', 3, 9.5, 28.5, '1', "
           "'12345678000199', '042013', '201304', '')");
    insere("INSERT INTO SIM_CL503 (CL_TIPO_DOCUMENTO, CL_CODIGO_MUNICIPIO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
           "CL_SEQ_COMISSAO, CL_PORTARIA_CRIA, CL_TIPO, CL_DATA_EXTINCAO, CL_PORTARIA_EXTINGUE, CL_COMPETENCIA, "
           "CL_DATA_REFERENCIA, TPENVIO) VALUES ('503', '321', '11111111111', 20130402, '04', 'P1', '1', 0, '', "
           "'042013', '201304', '')");
    insere("INSERT INTO SIM_DL507 (DL_TIPO_DOCUMENTO, DL_CODIGO_MUNICIPIO, DL_DATA_ABERTURA, DL_NUMERO, DL_EXERCICIO, "
           "DL_CODIGO_ORGAO, DL_CODIGO_UNIDADE, DL_CODIGO_FUNCAO, DL_CODIGO_SUBFUNCAO, DL_CODIGO_PROGRAMA, "
           "DL_CODIGO_PA, DL_NUMERO_PA, DL_NUMERO_SUBPA, DL_ELEMENTO, DL_VALOR, DL_COMPETENCIA, DL_DATA_REFERENCIA, "
           "TPENVIO) VALUES ('507', '321', 20130301, '001/2013', '201300', '02', '01', '04', '122', '0002', '2', "
           "'001', '0000', '33903000', 31, '042013', '201304', '')");
    // The final step is registered and looked up like any writer, just under a key of its own.
    escritor(FinalSimLicitacao);
    for (const char *f : {"CL201304.LCO", "LI201304.LCO", "TL201304.LCO", "DL201304.LCO"})
        EXPECT_EQ(testing_support::readAll(arquivo(f)), esperado(f)) << f;
    // Counting the files as well makes sure that nothing beyond the four compared above was
    // written.
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files).size(), 4);
    // No bidder has been staged yet, and a table without rows yields no file.
    EXPECT_FALSE(QFile::exists(arquivo("LT201304.LCO")));
    const QStringList registro{"503|CL201304.LCO|COMISSÕES DE LICITAÇÃO|000001",
                               "501|LI201304.LCO|LICITAÇÃO|000002", "506|TL201304.LCO|LICITANTES|000001",
                               "507|DL201304.LCO|DOATAçõES UTILIZADAS EM LICITAçõES|000001"};
    // The register follows the order in which the step writes: commissions, tenders, items,
    // appropriations. The items' file is registered as LICITANTES.
    EXPECT_EQ(linhas("SELECT CODARQ, ARQUIVO, NOME, LINHAS FROM SIM_ARQUIVOS"), registro);

    // A second run adds its own rows; the bidders' file registers as LICITANTES too.
    insere("INSERT INTO SIM_LT505 (LT_TIPO_DOCUMENTO, LT_CODIGO_MUNICIPIO, LI_DATA_ABERTURA, LT_NUMERO, LT_LICITANTE, "
           "LT_COMPETENCIA, LT_DATA_REFERENCIA) VALUES ('505', '321', 20130301, '001/2013', 'Joao', '042013', '201304')");
    escritor(FinalSimLicitacao);
    // Columns left NULL in the insert come out as empty quoted texts, so the line always has its
    // full set of fields. Dates and the reference month stand without quotes, and the line ends in
    // CR LF.
    EXPECT_EQ(testing_support::readAll(arquivo("LT201304.LCO")),
              QByteArray("\"505\",\"321\",20130301,\"001/2013\",\"\",\"\",\"Joao\",\"\",\"\",\"\",\"\",\"\",201304\r\n"));
    // Four rows of the first run and five of the second, which now includes the bidders: the
    // register grows and is not replaced.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 9);
    // Two of them are the items' file, once in each run, and the third is the bidders' file.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE NOME = 'LICITANTES'"), 3);

    // After a clearing nothing is written.
    LimpaCompetenciaLicitacao(ctx, db(), {});
    escritor(FinalSimLicitacao);
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 9);
}

// The fixture's persons have no valid CPF: the checks find errors, so the
// run clears the tender tables and the block's files, the contracts' files
// written at once included; the contract rows and register rows stay.
TEST_F(ContratosGerador, AWholeRunWithErrorsClearsWhatTheWritersWrote)
{
    // Passes false because this fixture's constructor has already inserted commission and persons.
    licitacoes(false);
    ctx.PassoSim = 0;
    int relatorios = 0;
    LigacoesSimLicitacao ligacoes;
    // Counts the calls that would open the error report; one whole run is expected to make exactly
    // one.
    ligacoes.relatorioErros = [&relatorios] { ++relatorios; };
    GeraSimLicitacao(ctx, db(), ligacoes);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Removido o Histórico do SIM para Abril de 2013")});
    EXPECT_EQ(relatorios, 1);
    // The checks file their findings under '501-Licitação', a different name from the
    // '501-Licitações' used by the tender writer, so this counts findings of the checks alone.
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND TABELA = '501-Licitação'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503"), 0);
    // The contract tables keep the five and four rows staged in the run, although the files made
    // from them are gone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511"), 5);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CT513"), 4);
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(linhas("SELECT CODARQ FROM SIM_ARQUIVOS"), (QStringList{"511", "513"}));
    // Ten steps of the run, one more of each contract kind and the file step.
    EXPECT_EQ(ctx.PassoSim, 13);
}
