// The procurement kinds of the 2010 audit resend in its two versions: the
// exercise "2010" (April 2010) and a later exercise (April 2012), against
// files written by hand.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/legacy/AuditoriaSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Municipality 027. A legal-opinion person with a name of 43 characters (20),
// the approver (21), two suppliers (40, 41); commission 5 with its opinion
// person and its head staged, 6 naming a person that does not exist.
class Licitacao2010Auditoria : public ::testing::Test {
public:
    // The body runs SQL through db(), which works because the member objects, m_temp among them,
    // are constructed before it. Only what both versions share goes in here. Tenders, contracts
    // and the month come from dados2010() or dados2012(), and without one of these ctx has no
    // output folder set.
    Licitacao2010Auditoria()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')");
        pessoa(20, "2", "Paula Parecerista de Albuquerque Cavalcante", "20202020202", "", "", "", "");
        pessoa(21, "2", "Hugo Homologador", "21212121212", "", "", "", "");
        pessoa(40, "2", "Ana Fornecedora", "40404040404", "", "Rua A", "Centro", "60000000", "8533334444");
        pessoa(41, "1", "Papelaria Central Ltda", "", "41414141000141", "Av B", "Aldeota", "60150000", "8532221111");
        // The opinion person hangs on the commission, not on the tender. 99 has no PESSOA row, so
        // a tender of commission 6 finds no name: the later version reports that for 022/2012,
        // while the 2010 version says nothing about 003/2010.
        for (const char *c : {"(5, 20)", "(6, 99)"})
            sql(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLPARECJURIDICO) VALUES ") + QString::fromLatin1(c));
        // Organ 02 and unit 01 are the pair that the budget line below and the contracts carry, so
        // the three must change together.
        sql("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, GE_NOME, "
            "GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES (1, '02', '01', '22222222222', 'MARIA SOUZA', 20090101, "
            "'012009')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Unidade de medida')");
        // These codes are the ones LIIITEM refers to in both months' tender items.
        for (const char *i : {"(1, 'Papel A4 resma', 1)", "(2, 'Lapis', 1)"})
            sql(QStringLiteral("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES ") + QString::fromLatin1(i));
        // DOTREDUZIDO 10 is the key that the LICITACAODOTACAO rows of dados2010() point to.
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
            "VALUES (10, '02', '01', '12', '361', '0001', '2', '001', '0000', '33903000')");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        ctx.TipoEntidadeSim = 1;
        // Collects what the run shows while it works, so that a test can check it afterwards. The
        // lambda holds this, so it must not outlive the fixture.
        ctx.mostraDado = [this](const QString &texto) { mostrados << texto; };
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    // Empty strings stand for columns to be left null. Person type 2 comes with a CPF and type 1
    // with a CNPJ in the rows above.
    void pessoa(int cod, const char *tipo, const char *nome, const char *cpf, const char *cnpj, const char *endereco,
                const char *bairro, const char *cep, const char *telefone = "")
    {
        // Reads the first character, so it takes "" for a missing value and must never be given a
        // null pointer. Null and empty text are different things to a query, hence the conversion.
        const auto ou = [](const char *v) { return *v ? QVariant(QString::fromUtf8(v)) : QVariant(); };
        // City and state are fixed to the Fortaleza row inserted by the constructor. The remaining
        // values are bound, so names may hold quotes or accents.
        sql(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCNPJ, PESENDERECO, PESBAIRRO, "
                           "PESCEP, PESCIDADE, PESUF, PESTELEFONE) VALUES (:C, :T, :N, :CPF, :CNPJ, :E, :B, :CEP, "
                           "'2304400', 'CE', :F)"),
            {{"C", cod}, {"T", ou(tipo)}, {"N", ou(nome)}, {"CPF", ou(cpf)}, {"CNPJ", ou(cnpj)}, {"E", ou(endereco)},
             {"B", ou(bairro)}, {"CEP", ou(cep)}, {"F", ou(telefone)}});
    }
    // A tender with the columns named; the others null.
    void licitacao(int cod, const QString &colunas, const QString &valores, const platform::Params &p = {})
    {
        // Both strings are pasted in as SQL, so the values must follow the order of the columns
        // and bring their own quotes. The values are replaced last, which keeps a percent sign in
        // them from being taken as a place marker by a later arg().
        sql(QStringLiteral("INSERT INTO LICITACAO (LICCOD, %1) VALUES (%2, %3)").arg(colunas).arg(cod).arg(valores), p);
    }
    void aditivo(int cod, int contrato, int numero, const char *modalidade, const char *assinatura, const char *inicio,
                 const char *fim, const char *objeto, const char *valor)
    {
        // The quotes around %4 and %5 are added here, but %6 and %7 go in bare: the two period
        // dates must arrive either as "'2010-04-10'" with quotes or as the word NULL. The five
        // strings share one arg() call, so text from one cannot be replaced by the next.
        sql(QStringLiteral("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, "
                           "ADCINICIO, ADCFINAL, ADCOBJETO, ADCVALOR) VALUES (%1, %2, %3, '%4', '%5', %6, %7, :O, %8)")
                .arg(cod)
                .arg(contrato)
                .arg(numero)
                .arg(QString::fromLatin1(modalidade), QString::fromLatin1(assinatura), QString::fromLatin1(inicio),
                     QString::fromLatin1(fim), QString::fromLatin1(valor)),
            {{"O", QString::fromUtf8(objeto)}});
    }

    // April 2010: an ordinary tender without opening date (1), a dispensation
    // without filing date, justification, reason or basis (2), an exemption
    // of commission 6 without approver (3), a price registration without
    // managing body (4), a tender without commission (5), one of March (6).
    void dados2010()
    {
        // Staged under March, a month before the run, and for commission 05 only. Commission 6 has
        // no such row.
        sql("INSERT INTO SIM_MC504 (MC_SEQ_COMISSAO, MC_TIPO_MEMBRO, MC_CPF_GESTOR_COMISSAO, MC_DATA_CRIACAO_COMISSAO, "
            "MC_CPF_MEMBRO, MC_COMPETENCIA) VALUES ('05', '1', '77777777777', 20100301, '1', '032010')");
        // Common columns of the six tenders. A tender that needs more appends them to this list
        // and puts their values at the end of its own.
        const QString c = QStringLiteral("LICNUMERO, LICDATA, LICDATAAUTUACAO, LICHORA, LICMODALIDADE, LICTIPO, LICOBJETO, "
                                         "LICVALORORCADO, LICVALORLIMITE, LICCOMISSAOLICITACAO, LICRESPHOMO");
        licitacao(1, c, "'001/2010', '2010-04-10', '2010-04-01', '09:30:00', '2', '1', 'Material de expediente', 1500.5, "
                        "1000, 5, 21");
        // The null filing date is the one the first test counts after the run: the 2010 version
        // must leave it null.
        licitacao(2, c, "'002/2010', '2010-04-12', NULL, '10:00', '0', '3', 'Compra direta', 300, 500, 5, 21");
        // Commission 6, no approver and no type, all in one tender. It is still staged and raises
        // no finding in the 2010 version.
        licitacao(3, c + QStringLiteral(", LICJUSTPRECO"),
                  "'003/2010', '2010-04-15', '2010-04-14', NULL, '7', NULL, 'Show artistico', 8000, NULL, 6, NULL, "
                  "'Preco de tabela'");
        licitacao(4, c + QStringLiteral(", LICMOTIVOFORNE"),
                  "'004/2010', '2010-04-20', '2010-04-19', NULL, '8', '1', 'Registro de precos de combustivel', 20000, "
                  "100, 5, 21, 'Menor preco'");
        // Commission 99 has no row in COMISSAOLICITACAO. This tender is of April but is not among
        // the four staged, and its absence raises no finding.
        licitacao(5, c, "'005/2010', '2010-04-22', '2010-04-21', NULL, '1', '1', 'Sem comissao', 10, NULL, 99, 21");
        // Dated 5 March, so the 2010 version leaves it out of April's file. The later version
        // differs here, as it goes back to January.
        licitacao(6, c, "'006/2010', '2010-03-05', '2010-03-01', NULL, '2', '1', 'De marco', 10, NULL, 5, 21");
        // Three publications for tenders 1, 5 and 2, of which two lines are expected in the PE
        // file. The first is dated in March although its tender is of April.
        for (const char *p : {"(1, 1, '3', 'Diario Oficial do Municipio', '2010-03-20')",
                              "(2, 5, '8', 'Jornal da Cidade', '2010-04-02')", "(3, 2, '1', 'Dispensa', '2010-04-12')"})
            sql(QStringLiteral("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, "
                               "LPEDESCRICAOPUBLICACAO, LPEDATA) VALUES ")
                + QString::fromLatin1(p));
        for (const char *b : {"(1, 40)", "(4, 41)", "(2, 40)"})
            sql(QStringLiteral("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES ") + QString::fromLatin1(b));
        // The total is stored, not derived: 5 x 20.5 gives the 102.5 of the first row, but 3.7 x
        // 1.25 would give 4.625 where the second row holds 3.75. Two of the three rows are
        // expected in the TL file.
        for (const char *i : {"(11, 1, 1, 5, 20.5, 102.5, 41)", "(12, 6, 2, 3.7, 1.25, 3.75, 40)",
                              "(13, 2, 1, 1, 1, 1, 41)"})
            sql(QStringLiteral("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, "
                               "LIITOTAL, LIILICITANTE) VALUES ")
                + QString::fromLatin1(i));
        for (const char *v : {"(1, 10, 500)", "(4, 10, 250)", "(2, 10, 5)"})
            sql(QStringLiteral("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO, LIDVALOR) VALUES ")
                + QString::fromLatin1(v));
        // Contract 0015/2010 of January with two April addenda (one of value
        // 0); a 15-character contract of April with an addendum.
        for (const char *c : {"(57, '0015/2010', '2010-01-20', '02', '01', 3, 0, 41)",
                              "(58, 'ABCDEFGHIJKLMNO', '2010-04-05', '02', '01', 1, 0, 40)"})
            sql(QStringLiteral("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, "
                               "CTROBRA, CTRPESSOA) VALUES ")
                + QString::fromLatin1(c));
        // Four of the five addenda are signed in April, and four lines are expected in both the CO
        // and the CT file. This one, the January base of contract 57, is the only one signed
        // outside the month.
        aditivo(1, 57, 0, "1", "2010-01-20", "'2010-01-20'", "'2010-12-31'", "Base", "50000");
        aditivo(2, 57, 12, "2", "2010-04-10", "'2010-04-10'", "'2011-04-10'", "Prazo e valor", "1000");
        aditivo(3, 57, 13, "2", "2010-04-15", "NULL", "NULL", "Sem valor", "0");
        aditivo(4, 58, 0, "1", "2010-04-05", "'2010-04-05'", "'2010-10-05'", "Limpeza", "5000");
        // Number and addendum together make 16 characters here (15 + 1), within the column of 20
        // that the last test overflows.
        aditivo(5, 58, 1, "2", "2010-04-25", "NULL", "NULL", "Aditivo longo", "100");
        ctx.Exercicio = 2010;
        competencia("042010");
    }

    // April 2012: tenders of January (no filing date), March (commission 6,
    // modality "D"), April (a dispensation with cleaned texts), February
    // (left out of the SIM) and May; a tender of 2011 without filing date.
    void dados2012()
    {
        // The later exercise has its commission head in SIM_CL503, where dados2010() uses
        // SIM_MC504. January's row has to serve a run of April.
        sql("INSERT INTO SIM_CL503 (CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_COMPETENCIA) "
            "VALUES ('05', '88888888888', 20120110, '012012')");
        // Ends with the opening date, so columns appended for a single tender have their values
        // after that one.
        const QString c = QStringLiteral("LICNUMERO, LICDATA, LICDATAAUTUACAO, LICHORA, LICMODALIDADE, LICTIPO, "
                                         "LICOBJETO, LICVALORORCADO, LICVALORLIMITE, LICCOMISSAOLICITACAO, LICRESPHOMO, "
                                         "LICABERTURAPROP");
        // Type 0 is staged as 1. The missing filing date gets filled with the tender date,
        // 2012-01-15.
        licitacao(21, c, "'021/2012', '2012-01-15', NULL, '08:00:00', '2', '0', 'Obra A', 100, 50, 5, 21, '2012-01-20'");
        // Modality D is staged as 7, and commission 6 brings the one finding about the missing
        // opinion person.
        licitacao(22, c, "'022/2012', '2012-03-10', '2012-03-01', NULL, 'D', '2', 'Obra B', 200, NULL, 6, 21, NULL");
        // Modality 0 is staged as 9, and the type becomes 9 as well although the tender holds 1.
        licitacao(23, c + QStringLiteral(", LICJUSTPRECO, LICFUNDAMENTLEGAL, LICORGAOGEREN"),
                  "'023/2012', '2012-04-05', '2012-04-01', '11:00', '0', '1', 'Obra C', 300, 10, 5, 21, NULL, "
                  "'Emergencia (chuvas)', 'Artigo 24 inciso IV', 'Secretaria X'");
        // LICPARTICIPASIM 2 does not keep the tender from being staged: it gets send type N
        // instead of A.
        licitacao(24, c + QStringLiteral(", LICPARTICIPASIM"),
                  "'024/2012', '2012-02-10', '2012-02-01', NULL, '2', '1', 'Fora', 10, NULL, 5, 21, NULL, 2");
        licitacao(25, c, "'025/2012', '2012-05-02', '2012-05-01', NULL, '2', '1', 'De maio', 10, NULL, 5, 21, NULL");
        licitacao(26, c, "'026/2011', '2011-12-20', NULL, NULL, '2', '1', 'De 2011', 10, NULL, 5, 21, NULL");
        for (const char *i : {"(31, 21, 1, 2, 10, 20, 41)", "(32, 25, 1, 1, 1, 1, 41)"})
            sql(QStringLiteral("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, "
                               "LIITOTAL, LIILICITANTE) VALUES ")
                + QString::fromLatin1(i));
        sql("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, LPEDESCRICAOPUBLICACAO, "
            "LPEDATA) VALUES (9, 23, '3', 'Diario Oficial do Municipio', '2012-04-06')");
        // Published in April, but for a tender of May. It must not be sent, which shows that the
        // tender's date decides the month and not the publication's.
        sql("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, LPEDESCRICAOPUBLICACAO, "
            "LPEDATA) VALUES (8, 25, '3', 'Diario Oficial do Municipio', '2012-04-06')");
        sql("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (25, 40)");
        ctx.Exercicio = 2012;
        competencia("042012");
    }

    // April's dispensation made a regular tender with two publications and a bidder.
    void abril2012ComPublicacoes()
    {
        // Works on rows of dados2012(), so it has to be called after it. Before it, the UPDATE
        // would match no tender.
        sql("UPDATE LICITACAO SET LICMODALIDADE = '3' WHERE LICCOD = 23");
        sql("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, LPEDESCRICAOPUBLICACAO, "
            "LPEDATA) VALUES (10, 23, '1', 'Uniao', '2012-04-07')");
        sql("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (23, 41)");
    }

    void competencia(const char *c)
    {
        // The folder carries the month as MMYYYY, 027/PRE/AC/042010, while the file names in it
        // carry YYYYMM, as in LI201004.LCO. ctx.Exercicio is not touched here, so callers set it
        // to the same year themselves.
        ctx.Competencia = QString::fromLatin1(c);
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/AC/") + ctx.Competencia);
        QDir().mkpath(ctx.PastaSaida);
    }
    // The month's procurement kinds of the 2010 run for the exercise text, in
    // the run's order, and what follows them.
    std::vector<PassoOrdemSim> passos(const QString &exercicio, std::vector<PassoOrdemSim> *depois = nullptr)
    {
        // Takes the steps from the real order instead of listing them, so a change of order in the
        // program shows up in these tests. The first step whose button starts with LI501 opens the
        // slice, since the rest of the name differs between the versions.
        const std::vector<PassoOrdemSim> ordem = OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2010, exercicio, false, false);
        const auto li = std::find_if(ordem.begin(), ordem.end(),
                                     [](const PassoOrdemSim &p) { return p.botao.startsWith(QLatin1String("LI501")); });
        // An empty result means that the kind was not found or that fewer than seven steps follow
        // from it. *depois is then left as it was.
        if (li == ordem.end() || ordem.end() - li < 7)
            return {};
        if (depois)
            *depois = std::vector<PassoOrdemSim>(li + 7, ordem.end());
        return std::vector<PassoOrdemSim>(li, li + 7);
    }
    // ctx must already hold the month and exercise that the text names. Nothing staged earlier is
    // deleted here, so a second call meets the rows of the first.
    void executa(const QString &exercicio) { ExecutaOrdemSim(ctx, db(), passos(exercicio), EscritoresSim(), JanelaSimAntiga); }
    QStringList linhas(const QString &consulta)
    {
        // One string per row with the fields joined by a bar. A null reads as empty text, and a
        // null inside a || chain makes the whole field null, which is why the queries wrap
        // nullable columns in COALESCE.
        QStringList r;
        auto q = db().query(consulta);
        q.exec();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.columnCount(); ++i)
                campos << q.value(i).toString();
            r << campos.join(u'|');
        }
        return r;
    }
    QStringList achados()
    {
        // Seven fields in a fixed order: the severity comes first and the message, ERRO, has index
        // 4, which the last test relies on. The sorting makes the lists comparable whatever the
        // order of insertion.
        return linhas("SELECT OCORRENCIA3, TABELA, RELACAO, COALESCE(CAMPO, ''), ERRO, COALESCE(OCORRENCIA1, ''), "
                      "OCORRENCIA2 FROM SIM_ERROS ORDER BY TABELA, LINHA, OCORRENCIA2");
    }
    // Looks in the folder of the current month, so it must be read before competencia() is called
    // for another one.
    QByteArray arquivo(const QString &nome) { return readAll(QDir(ctx.PastaSaida).filePath(nome)); }
    QByteArray esperado(const QString &caminho) { return readAll(fixturePath(QStringLiteral("sim/legacy/") + caminho)); }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    // Qt removes this directory with its contents when the fixture is destroyed.
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    QStringList mostrados;
};

const char *const Arquivos2010[] = {"LI201004.LCO", "PE201004.LCO", "LT201004.LCO", "TL201004.LCO",
                                    "DL201004.LCO", "CO201004.LCO", "CT201004.LCO"};

} // namespace

TEST_F(Licitacao2010Auditoria, TheSevenFilesOfApril2010ByteForByteWithoutTheMonthlySendsRows)
{
    dados2010();
    // A monthly send's tender of April: kept, and in no audit file.
    sql("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_COMPETENCIA) VALUES ('001/2010', 20100401, '042010')");
    std::vector<PassoOrdemSim> depois;
    // Must be the exercise that dados2010() put in ctx, because the text picks the version while
    // ctx gives the month.
    const std::vector<PassoOrdemSim> kinds = passos(QStringLiteral("2010"), &depois);
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds.front().titulo, QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"));
    // Pins the end of the slice: with a step added or dropped in between, the seventh would no
    // longer be the contracted parties.
    EXPECT_EQ(kinds.back().botao, QStringLiteral("CT513_A2010"));
    // The 2010 version has no invoice items step after its contracted parties.
    EXPECT_TRUE(std::none_of(depois.begin(), depois.end(),
                             [](const PassoOrdemSim &p) { return p.botao.startsWith(QLatin1String("IF603")); }));
    ExecutaOrdemSim(ctx, db(), kinds, EscritoresSim(), JanelaSimAntiga);
    // fromLatin1 turns each byte into one character, so equal strings mean equal bytes, and a
    // difference is still printed as readable text.
    for (const char *nome : Arquivos2010)
        EXPECT_EQ(QString::fromLatin1(arquivo(QString::fromLatin1(nome))),
                  QString::fromLatin1(esperado(QStringLiteral("auditoria2010/licitacao/") + QString::fromLatin1(nome))))
            << nome;
    // The number 001/2010 appears twice: the monthly row without send type stays, and the audit
    // adds its own with A beside it.
    EXPECT_EQ(linhas("SELECT LI_NUMERO || '/' || COALESCE(TPENVIO, '-') FROM SIM_LI501 ORDER BY TPENVIO NULLS FIRST, 1"),
              (QStringList{"001/2010/-", "001/2010/A", "002/2010/A", "003/2010/A", "004/2010/A"}));
    // Expecting exactly one value checks two things: no row has another send type, and the table
    // is not empty, as that would give an empty list.
    for (const char *t : {"SIM_PE502", "SIM_LT505", "SIM_TL506", "SIM_DL507", "SIM_CO511", "SIM_CT513"})
        EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT COALESCE(TPENVIO, '-') FROM %1").arg(QString::fromLatin1(t))),
                  QStringList{"A"})
            << t;
    // The 2010 version stages no reference month and leaves the registry as it is.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_LI501 WHERE LI_DATA_REFERENCIA IS NOT NULL"), QStringList{"0"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM LICITACAO WHERE LICDATAAUTUACAO IS NULL"), QStringList{"1"});
    // Registered under the 2009 kinds' rows.
    EXPECT_EQ(linhas("SELECT ARQUIVO || '/' || CODARQ || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS FROM SIM_ARQUIVOS "
                     "ORDER BY CODARQ"),
              (QStringList{"LI201004.LCO/501/B/23/4", "PE201004.LCO/502/B/23/2", "LT201004.LCO/505/B/23/2",
                           "TL201004.LCO/506/B/23/2", "DL201004.LCO/507/B/23/2", "CO201004.LCO/511/B/23/4",
                           "CT201004.LCO/513/B/23/4"}));
    // Holds despite the gaps in the data, such as the absent approver, opinion person and
    // commission, so the 2010 version passes over them silently.
    EXPECT_EQ(achados(), QStringList{});
}

TEST_F(Licitacao2010Auditoria, TheLaterVersionSendsTheTendersFromJanuaryWithTheReferenceMonthAndItsChecks)
{
    dados2012();
    std::vector<PassoOrdemSim> depois;
    const std::vector<PassoOrdemSim> kinds = passos(QStringLiteral("2012"), &depois);
    // Stops the test here if the slice came back empty, as kinds is indexed below.
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds.front().botao, QStringLiteral("LI501_A2010_2"));
    // The invoice items kind runs right after the contracted parties.
    ASSERT_FALSE(depois.empty());
    EXPECT_EQ(depois.front().botao, QStringLiteral("IF603_A2010"));
    // Index 0 is the tenders step and 3 the tender items step. The items need the tenders staged
    // first, so the order of the two matters to this setup.
    ExecutaOrdemSim(ctx, db(), {kinds[0], kinds[3]}, EscritoresSim(), JanelaSimAntiga);
    for (const char *nome : {"LI201204.LCO", "TL201204.LCO"})
        EXPECT_EQ(QString::fromLatin1(arquivo(QString::fromLatin1(nome))),
                  QString::fromLatin1(esperado(QStringLiteral("auditoria2012/licitacao/") + QString::fromLatin1(nome))))
            << nome;
    // January to April, under April's competence and reference; the tender
    // left out of the SIM staged under its own send type.
    EXPECT_EQ(linhas("SELECT LI_NUMERO || '/' || LI_COMPETENCIA || '/' || LI_DATA_REFERENCIA || '/' || TPENVIO || '/' "
                     "|| LI_MODALIDADE || '/' || LI_TIPO FROM SIM_LI501 ORDER BY LI_NUMERO"),
              (QStringList{"021/2012/042012/201204/A/2/1", "022/2012/042012/201204/A/7/2",
                           "023/2012/042012/201204/A/9/9", "024/2012/042012/201204/N/2/1"}));
    // Every missing filing date was filled from the tender date, 2011's too.
    EXPECT_EQ(linhas("SELECT LICCOD || '/' || LICDATAAUTUACAO FROM LICITACAO WHERE LICCOD IN (21, 26) ORDER BY LICCOD"),
              (QStringList{"21/2012-01-15", "26/2011-12-20"}));
    // The finding does not hold the tender back: 022/2012 is among the staged rows above. The
    // space before the bar is part of the field name and must stay.
    EXPECT_EQ(achados(), (QStringList{"Erro|501-Licitação|Licitação|Reponsável pelo Parecer Jurídico |Informação Ausente||"
                                      "022/2012"}));
    // The tender number also reached the mostraDado callback set by the constructor.
    EXPECT_TRUE(mostrados.contains(QStringLiteral("022/2012")));
}

TEST_F(Licitacao2010Auditoria, TheLaterVersionSendsNoDispensationsPublicationsAndEndsTheOtherLinesWithTheReference)
{
    dados2012();
    executa(QStringLiteral("2012"));
    // April's dispensation (modality 0) has its publication left out; May's tender is not of the month.
    EXPECT_FALSE(QFileInfo::exists(QDir(ctx.PastaSaida).filePath(QStringLiteral("PE201204.LCO"))));
    // With no row to send, no file is written either, so a missing file is the right result and
    // not an error.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_PE502"), QStringList{"0"});

    // Clears what the first run staged and registered, so that the second is not met by its own
    // tenders and items. SIM_PE502 was just shown to be empty.
    sql("DELETE FROM SIM_LI501");
    sql("DELETE FROM SIM_TL506");
    sql("DELETE FROM SIM_ARQUIVOS");
    abril2012ComPublicacoes();
    executa(QStringLiteral("2012"));
    for (const char *nome : {"PE201204.LCO", "LT201204.LCO"})
        EXPECT_EQ(QString::fromLatin1(arquivo(QString::fromLatin1(nome))),
                  QString::fromLatin1(esperado(QStringLiteral("auditoria2012/licitacao/") + QString::fromLatin1(nome))))
            << nome;
    // The sequence restarts from 01 for the tender and is padded to two digits. Its two
    // publications get 01 and 02.
    EXPECT_EQ(linhas("SELECT PE_SEQ || '/' || PE_DATA_REFERENCIA || '/' || TPENVIO FROM SIM_PE502 ORDER BY PE_SEQ"),
              (QStringList{"01/201204/A", "02/201204/A"}));
}

TEST_F(Licitacao2010Auditoria, ARerunOfTheMonthWarnsOfDuplicatesOnlyInTheLaterVersion)
{
    // Each version's pass twice without the run's deletions: the second meets
    // its own rows.
    const std::vector<std::pair<bool, QStringList>> casos = {
        {true, {}},
        // The tender's checks run again before its silent refusal.
        {false,
         {"Erro|501-Licitação|Licitação|Reponsável pelo Parecer Jurídico |Informação Ausente||022/2012",
          "Aviso|502-P. Edital|P. Edital||Registro já Existe no Banco|023/2012|023/2012",
          "Aviso|502-P. Edital|P. Edital||Registro já Existe no Banco|023/2012|023/2012",
          "Aviso|505-Licitantes|Licitantes||Registro já Existe no Banco|023/2012|023/2012"}},
    };
    // Both cases share one database, and the 2010 rows are still there when the 2012 ones are
    // inserted. That works because the two data sets use different keys, such as tenders 1 to 6
    // and 21 to 26.
    for (const auto &[de2010, esperados] : casos) {
        if (de2010) {
            dados2010();
        } else {
            // Findings left by the 2010 case would otherwise count among those of 2012.
            sql("DELETE FROM SIM_ERROS");
            dados2012();
            abril2012ComPublicacoes();
        }
        const QString exercicio = de2010 ? QStringLiteral("2010") : QStringLiteral("2012");
        executa(exercicio);
        const QStringList primeira = achados();
        executa(exercicio);
        QStringList novos = achados();
        // Takes away one copy per finding of the first pass. The 022/2012 error is written by both
        // passes with the same text, so removeAll would drop the second copy too, which is
        // expected to remain.
        for (const QString &a : primeira)
            novos.removeOne(a);
        EXPECT_EQ(novos, esperados) << exercicio.toStdString();
    }
}

TEST_F(Licitacao2010Auditoria, AContractNumberTooLongForTheTablesIsReportedByEachVersionsText)
{
    // A 20-character contract number and an addendum 12: 22 characters for a
    // column of 20.
    const auto contrato = [this](const char *data) {
        // Code 90 is used again by each case, hence the deletions at the top of the loop. The date
        // is a parameter because the contract has to fall in the month being run.
        sql(QStringLiteral("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, CTROBRA, "
                           "CTRPESSOA) VALUES (90, 'ABCDEFGHIJKLMNOPQRST', '%1', '02', '01', 1, 0, 41)")
                .arg(QString::fromLatin1(data)));
        aditivo(90, 90, 12, "2", data, "NULL", "NULL", "Longo", "10");
    };
    // In esperados, %1 marks a message that is not known beforehand and is filled in from the
    // finding itself.
    struct Caso {
        const char *exercicio;
        const char *competencia;
        const char *data;
        QStringList esperados;
    };
    // The versions also differ in what they name: for the contracted parties, 2010 gives the
    // supplier and 2012 the contract. In the 2012 texts "numero" is without accent for 511 and
    // with it for 513, and both spellings are compared exactly.
    const Caso casos[] = {
        {"2010", "042010", "2010-04-08",
         {"Erro|511-Contratos|Contratos||%1|ABCDEFGHIJKLMNOPQRST12|ABCDEFGHIJKLMNOPQRST12",
          "Erro|513-Contratados|Contratados||%1|Papelaria Central Ltda|Papelaria Central Ltda"}},
        {"2012", "042012", "2012-04-08",
         {"Erro|511-Contratos|Contratos||Erro no Contrato verifique o tamanho do numero do contrato|"
          "ABCDEFGHIJKLMNOPQRST12|ABCDEFGHIJKLMNOPQRST12",
          "Erro|513-Contratados|Contratados||Erro no Contrato verifique o tamanho do número do contrato|"
          "ABCDEFGHIJKLMNOPQRST12|ABCDEFGHIJKLMNOPQRST12"}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM ADITIVOCONTRATO");
        sql("DELETE FROM CONTRATOS");
        ctx.Exercicio = QString::fromLatin1(c.exercicio).toInt();
        competencia(c.competencia);
        contrato(c.data);
        const std::vector<PassoOrdemSim> kinds = passos(QString::fromLatin1(c.exercicio));
        // Indexes 5 and 6 are the last two of the seven steps, the contracts and the contracted
        // parties.
        ExecutaOrdemSim(ctx, db(), {kinds[5], kinds[6]}, EscritoresSim(), JanelaSimAntiga);
        QStringList obtidos = achados();
        // The 2010 version passes the database's own message on.
        QStringList esperados = c.esperados;
        // Only the 2010 case has the marker. The loop stops at the shorter list, so a wrong number
        // of findings is reported by the comparison at the end.
        if (esperados.first().contains(QLatin1String("%1")))
            for (int i = 0; i < obtidos.size() && i < esperados.size(); ++i) {
                const QStringList campos = obtidos[i].split(u'|');
                ASSERT_GE(campos.size(), 5);
                // Since the message is copied into the expected text, comparing it proves nothing.
                // This check is what requires a message to be there; the other six fields are
                // compared for real.
                EXPECT_FALSE(campos[4].isEmpty());
                esperados[i] = esperados[i].arg(campos[4]);
            }
        EXPECT_EQ(obtidos, esperados) << c.exercicio;
    }
}
