/*
 * Loads the five asset files of one competence into their SIM_ tables and, apart from that,
 * compares liquidation sums and downloads a list of organs. The functions at the top describe each
 * file's fields in file order, and the run reads some of them back by position, so a change in a
 * list must be followed in executa and testaBP. executa checks the files, asks its questions,
 * deletes what is being replaced, inserts row by row and then has ImportacaoSim copy the files and
 * commit. Refused rows become findings and do not stop the run.
 */
#include "ImportacaoPatrimonioSim.h"

#include "platform/AnsiText.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimPreparacao.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Used for the file names and for the mask by which conclui finds the earlier files in the output
// folder.
const QString Extensao = QStringLiteral("PAT");

TipoImportacaoSim patrimonio(const char *prefixo, const char *codigo, const QString &titulo, const char *passo,
                             const QString &nome, std::vector<CampoImportacaoSim> campos)
{
    TipoImportacaoSim t = TipoImportacaoSimDe(prefixo, codigo, titulo, passo, nome, std::move(campos));
    t.tpEnvio = QStringLiteral("I");
    return t;
}

}

// Positions count from 1: BP_REG_TOMBO is 3, BP_CLASSIFICACAO 7, BP_EXERCICIO 9, BP_VALOR_BEM 16
// and BP_VIDA_UTIL 19. The run reads these by number, so a field added before one of them shifts
// it.
const TipoImportacaoSim &TipoPatrimonioBP980()
{
    static const TipoImportacaoSim t = patrimonio(
        "BP", "980", QStringLiteral("importa Bens Incorporados BP-980"), "1/4", QStringLiteral("BENS PATRIMONIAS"),
        {texto("BP_TIPO_DOCUMENTO", 3), texto("BP_CODIGO_MUNICIPIO", 3), texto("BP_REG_TOMBO", 20),
         mesAno("BP_DATA_REFERENCIA"), dia("BP_DATA_REGISTRO"), texto("BP_DESCRICAO", 510),
         texto("BP_CLASSIFICACAO", 9), inteiro("BP_NATUREZA"), inteiro("BP_EXERCICIO"),
         texto("BP_CODIGO_ORGAO", 2), texto("BP_CODIGO_UNIDADE", 2), texto("BP_CPF_RESPONSAVEL", 11),
         texto("BP_FORMA_INGRESSO", 1), texto("BP_TIPO_RELACAO", 1), texto("BP_EXP_NOMEACAO", 10),
         decimal("BP_VALOR_BEM"), decimal("BP_VALOR_RESIDUAL"), decimal("BP_VALOR_DEPRECIAVEL"),
         inteiro("BP_VIDA_UTIL"), texto("BP_ENDERECO", 255), texto("BP_DISTRITO", 155), texto("BP_LATITUDE", 6),
         texto("BP_LONGITUDE", 6), texto("BP_MATRICULA_REG", 20), texto("BP_ZONA", 2),
         texto("BP_MUNICIPIO_CARTORIO", 30), decimal("BP_AREA")});
    return t;
}

// There is no amount among these fields, so the file is registered with a sum of zero.
const TipoImportacaoSim &TipoPatrimonioBN983()
{
    static const TipoImportacaoSim t = patrimonio(
        "BN", "983", QStringLiteral("Bens por Notas de Empenho BN-983"), "2/4",
        QStringLiteral("BENS POR NOTAS DE EMPENHO"),
        {texto("BN_TIPO_DOCUMENTO", 3), texto("BN_CODIGO_MUNICIPIO", 3), texto("BN_REG_TOMBO", 20),
         inteiro("BN_EXERCICIO"), texto("BN_CODIGO_ORGAO", 2), texto("BN_CODIGO_UNIDADE", 2),
         dia("BN_DATA_EMPENHO"), texto("BN_NOTA_EMPENHO", 8), mesAno("BN_DATA_REFERENCIA")});
    return t;
}

const TipoImportacaoSim &TipoPatrimonioBO981()
{
    static const TipoImportacaoSim t = patrimonio(
        "BO", "981", QStringLiteral("Bens por Unidade Orçamentária BO-981"), "3/4",
        QStringLiteral("Bens por Unidade Orçamentária"),
        {texto("BO_TIPO_DOCUMENTO", 3), texto("BO_CODIGO_MUNICIPIO", 3), texto("BO_REG_TOMBO", 20),
         dia("BO_DATA_DISPONIBIL"), mesAno("BO_DATA_REFERENCIA"), inteiro("BO_EXERCICIO"),
         texto("BO_CODIGO_ORGAO", 2), texto("BO_CODIGO_UNIDADE", 2), texto("BO_CPF_RESPONSAVEL", 11),
         texto("BO_FORMA_INGRESSO", 1), texto("BO_TIPO_RELACAO", 1), texto("BO_EXP_NOMEACAO", 10)});
    return t;
}

// The run reads RB_SITUACAO at position 13 for the sign and RB_VALOR_RESIDUAL at 16 for the
// amount. RB_VALOR_BEM is stored but not summed.
const TipoImportacaoSim &TipoPatrimonioRB982()
{
    static const TipoImportacaoSim t = patrimonio(
        "RB", "982", QStringLiteral("AJUSTE / REAVALIAÇÃO E DESINCORPORAÇÃO PATRIMONIAL RB-982"), "4/4",
        QStringLiteral("REAVALIAÇÃO DE BENS"),
        {texto("RB_TIPO_DOCUMENTO", 3), texto("RB_CODIGO_MUNICIPIO", 3), texto("RB_REG_TOMBO", 20),
         dia("RB_DATA_REAVALIACAO"), mesAno("RB_DATA_REFERENCIA"), inteiro("RB_EXERCICIO"),
         texto("RB_CODIGO_ORGAO", 2), texto("RB_CODIGO_UNIDADE", 2), texto("RB_CPF_RESPONSAVEL", 11),
         texto("RB_FORMA_INGRESSO", 1), texto("RB_TIPO_RELACAO", 1), texto("RB_EXP_NOMEACAO", 10),
         inteiro("RB_SITUACAO", 1), decimal("RB_VALOR_BEM"), texto("RB_MOTIVO", 255), decimal("RB_VALOR_RESIDUAL"),
         decimal("RB_VALOR_DEPRECIAVEL"), texto("RB_VIDA_UTIL", 2)});
    return t;
}

// Shares step 4/4 with RB, since the run counts four steps for its five files. The sum comes from
// RP_VALOR_SITUACAO, position 14.
const TipoImportacaoSim &TipoPatrimonioRP984()
{
    static const TipoImportacaoSim t = patrimonio(
        "RP", "984", QStringLiteral("CONTAS REDUTORAS DOS BENS PATRIMONIAIS RP-984"), "4/4",
        QStringLiteral("CONTAS REDUTORAS DOS BENS"),
        {texto("RP_TIPO_DOCUMENTO", 3), texto("RP_CODIGO_MUNICIPIO", 3), texto("RP_REG_TOMBO", 20),
         dia("RP_DATA_SITUACAO"), inteiro("RP_SITUACAO"), mesAno("RP_DATA_REFERENCIA"), inteiro("RP_EXERCICIO"),
         texto("RP_CODIGO_ORGAO", 2), texto("RP_CODIGO_UNIDADE", 2), texto("RP_CPF_RESPONSAVEL", 11),
         texto("RP_FORMA_INGRESSO", 1), texto("RP_TIPO_RELACAO", 1), texto("RP_EXP_NOMEACAO", 10),
         decimal("RP_VALOR_SITUACAO"), texto("RP_DESCRICAO", 255)});
    return t;
}

namespace {

// Order of the checks and of the deletions. BP goes last because the other four tables hold rows
// about its assets, and a foreign key on the asset would refuse the opposite order. The inserts
// run the other way, BP first.
const TipoImportacaoSim *const TiposApagados[] = {&TipoPatrimonioBN983(), &TipoPatrimonioBO981(),
                                                 &TipoPatrimonioRB982(), &TipoPatrimonioRP984(),
                                                 &TipoPatrimonioBP980()};

// One object serves one run. The 4 given to m_run is the divisor of the overall progress: the
// values 1, 2, 3 and 4 that executa passes to importa show 25, 50, 75 and 100 percent.
class ImportacaoPatrimonio {
public:
    ImportacaoPatrimonio(ContextoImportacaoSim &ctx, platform::Database &db)
        : m_ctx(ctx), m_db(db), m_run(ctx, db, Extensao, 4)
    {
    }

    ResultadoImportacaoSim executa(const std::function<void()> &abreRelatorio);

private:
    void testaBP(const QString &municipio, qint64 exercicio);
    void substituiCompetencias();
    // Imports one file; after it ArquivosImportados becomes `arquivos` (or stays).
    void importa(const TipoImportacaoSim &t, bool contaAnalisados, std::optional<int> arquivos,
                 const ImportacaoSim::Importa &passo, std::function<Currency()> soma);
    // The finding of a refused row, the asset number in both occurrences.
    void achado(const RegistroImportacaoSim &r, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &erro)
    {
        m_run.achado(tabela, relacao, campo, erro, r.texto(3), r.texto(3));
    }

    // Both are references, so the context and the database must outlive the object.
    ContextoImportacaoSim &m_ctx;
    platform::Database &m_db;
    ImportacaoSim m_run;
};

// Looks at the first record alone. Another municipality stops the run, while another exercise may
// be accepted by the user.
void ImportacaoPatrimonio::testaBP(const QString &municipio, qint64 exercicio)
{
    if (!m_run.existeNaOrigem(QStringLiteral("BP")))
        return;
    const platform::CsvFile bp = m_run.le(QStringLiteral("BP"));
    // An empty file gives a null text here, which differs from a filled municipality code and
    // stops the run without reading record 0.
    if ((bp.isEmpty() ? QString() : bp.text(0, 2)) != municipio)
        ParaImportacaoSim(QStringLiteral("Código do município importado diferente do município em uso"));
    // Position 9 and campos[8] are the same field, counted from 1 in the file and from 0 in the
    // vector.
    const QVariant exercicioBp =
        bp.value(0, 9, TipoPatrimonioBP980().campos[8].formato, TipoPatrimonioBP980().campos[8].coluna);
    // Without the null test an empty field would convert to 0 and match an exercise that
    // SIM_EP2004 leaves blank.
    if (exercicioBp.isNull() || exercicioBp.toLongLong() != exercicio)
        ConfirmaImportacaoSim(QStringLiteral("Exercício importado diferente do exercício em uso. Continua a Importação?"));
}

// With 032018 chosen and 052018 already registered, a yes removes March and everything after it
// for this governo, from the five tables and from SIM_ARQUIVOS; months before March stay. It must
// run before the first insert, or the new rows would be deleted too.
void ImportacaoPatrimonio::substituiCompetencias()
{
    // A later competence is one of a later year, or of a later month of the
    // same year: the MMYYYY texts are compared as YYYYMM.
    const QString anoMes = m_ctx.competencia.mid(2, 4) + m_ctx.competencia.left(2);
    // "=" compares the column as it stands with :PARAM1, the other operators compare its
    // year-month form with :ANOMES. As plain text 122017 would sort after 012018; as 201712 and
    // 201801 they sort by time.
    const auto condicao = [](const QString &coluna, const char *comparacao) {
        return QLatin1String(comparacao) == QLatin1String("=")
                   ? coluna + QStringLiteral(" = :PARAM1")
                   : SimChaveAnoMesSql(coluna) + QLatin1Char(' ') + QLatin1String(comparacao) + QStringLiteral(" :ANOMES");
    };
    // Must bind the same names that condicao writes into the SQL for the same operator, so change
    // the two together. pArq is added for the SIM_ARQUIVOS statements, the ones that mention it.
    const auto parametros = [&](const char *comparacao, bool arquivo) {
        platform::Params p{{QStringLiteral("pGOV"), m_ctx.governo}};
        if (QLatin1String(comparacao) == QLatin1String("="))
            p.emplace_back(QStringLiteral("PARAM1"), m_ctx.competencia);
        else
            p.emplace_back(QStringLiteral("ANOMES"), anoMes);
        if (arquivo)
            p.emplace_back(QStringLiteral("pArq"), QStringLiteral(".PAT"));
        return p;
    };
    // SIM_ARQUIVOS is shared with imports of other extensions, such as the payroll's .CPF, so the
    // name has to contain .PAT as well.
    const auto registrada = [&](const char *comparacao) {
        return m_db.exists(QStringLiteral("SELECT * FROM SIM_ARQUIVOS WHERE %1 AND GOVERNO=:pGOV and "
                                          "ARQUIVO CONTAINING :pArq")
                               .arg(condicao(QStringLiteral("MESANO"), comparacao)),
                           parametros(comparacao, true));
    };
    // Both questions come first: the deletions then cover the chosen month
    // alone, or the chosen month and every later one.
    const bool repetida = registrada("=");
    if (repetida)
        ConfirmaImportacaoSim(QStringLiteral(" Competências já importada . Continua a importação?"));
    const bool posteriores = registrada(">");
    if (posteriores)
        ConfirmaImportacaoSim(QStringLiteral("Já importada competência posteriore. Apaga registros e continua a importação?"));
    if (!repetida && !posteriores)
        return;
    // Once a later month exists, the range starts at the chosen month even if that month was not
    // registered itself.
    const char *comparacao = posteriores ? ">=" : "=";
    for (const TipoImportacaoSim *t : TiposApagados)
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 AND GOVERNO=:pGOV").arg(t->tabela, condicao(t->colunaCompetencia, comparacao)),
                  parametros(comparacao, false));
    // The register goes along with the rows, or the next run would ask about months that are no
    // longer in the tables.
    m_db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE %1 AND GOVERNO=:pGOV and ARQUIVO CONTAINING :pArq")
                  .arg(condicao(QStringLiteral("MESANO"), comparacao)),
              parametros(comparacao, true));
}

// soma is a function because the total is complete after the last row; a plain value would be
// taken before the import. A file without rows is neither registered nor queued for copying.
void ImportacaoPatrimonio::importa(const TipoImportacaoSim &t, bool contaAnalisados, std::optional<int> arquivos,
                                   const ImportacaoSim::Importa &passo, std::function<Currency()> soma)
{
    // Counts the records taken, refused ones included, so LINHAS can be higher than the number of
    // rows stored.
    const int linhas = m_run.importaArquivo(t, contaAnalisados, passo, ImportacaoSim::primeiroCampoDeTres);
    if (linhas > 0)
        m_run.registraArquivo(t, linhas, soma());
    if (arquivos)
        m_run.defineArquivosImportados(*arquivos);
}

// Apart from the schema statements, the work stays uncommitted until conclui. That is what allows
// a stop or an exception even after the deletions.
ResultadoImportacaoSim ImportacaoPatrimonio::executa(const std::function<void()> &abreRelatorio)
{
    // Runs before inicia, so outside the run's transaction. The lookup guards each drop, since
    // dropping a constraint that is already gone fails and would end the second run.
    AplicaEsquemaSim(m_db, {{QStringLiteral("ALTER TABLE SIM_BP980 DROP CONSTRAINT FK_SIM_BP980_1"),
                             [](platform::Database &db) { return RestricaoExisteSim(db, QStringLiteral("FK_SIM_BP980_1")); }},
                            {QStringLiteral("ALTER TABLE SIM_BN983 DROP CONSTRAINT FK_SIM_BN983_2"),
                             [](platform::Database &db) { return RestricaoExisteSim(db, QStringLiteral("FK_SIM_BN983_2")); }}});
    m_run.inicia();
    // Takes the same governoAchados value that achadoNaLinha passes on. It follows inicia so that
    // a run that stops does not commit it.
    ApagaErrosGovernoSim(m_db, m_ctx.governoAchados());

    platform::Query ep = m_db.query(QStringLiteral("SELECT * FROM SIM_EP2004"));
    ep.exec();
    // ParaImportacaoSim does not return, so from here on ep stands on its first row.
    if (!ep.next())
        ParaImportacaoSim(QStringLiteral("Não gerado o Sim do Orçamento"));
    // A text that is no number converts to 0, which testaBP then finds different from a real year.
    const qint64 exercicio = ep.text(QStringLiteral("EP_EXERCICIO")).trimmed().toLongLong();
    const QString municipio = ep.text(QStringLiteral("EP_CODIGO_MUNICIPIO"));

    // Every file is checked whole before the first question or deletion.
    for (const TipoImportacaoSim *t : TiposApagados)
        m_run.verificaArquivo(*t, ImportacaoSim::primeiroCampoDeTres);
    testaBP(municipio, exercicio);
    substituiCompetencias();
    // conclui sets aside and then removes the competence's files in the output folder; with one
    // folder for both, these would be the sources themselves.
    if (MesmaPastaSim(m_ctx.pastaOrigem, m_ctx.pastaSaida))
        ParaImportacaoSim(QStringLiteral("Arquivo não pode ser Importado da pasta destino"));

    const auto chave = [&](const RegistroImportacaoSim &r) {
        if (m_ctx.mostraChave)
            m_ctx.mostraChave(r.texto(3));
    };
    const QString bens = QStringLiteral("Bens Patrimoniais");
    // One accumulator serves the steps that sum, through the lambdas' references. zera must come
    // before each of them: without it, BP with 500.00 followed by RP with 80.00 would register
    // 580.00 for RP.
    Currency soma;
    const auto zera = [&] { soma = Currency(); };

    zera();
    // A row can raise three findings here, each counted: empty BP_VIDA_UTIL, short classification
    // and refusal by the database. The first two do not keep the row out; it is still inserted.
    importa(TipoPatrimonioBP980(), true, 1, [&](RegistroImportacaoSim &r) {
        chave(r);
        if (r.valor(19).isNull()) {
            m_run.contaErro();
            achado(r, QStringLiteral("980-Bens Pat.."), bens, QString(),
                   QStringLiteral("Estrutura do Arquivo Desatualizada"));
        }
        // Length alone is tested: eight characters give a finding, nine pass whatever they are.
        if (r.texto(7).size() < 9) {
            m_run.contaErro();
            achado(r, QStringLiteral("980-Bens Pat."), bens, QStringLiteral("Classificação do bem"),
                   QStringLiteral("Classificação em desacordo com o manual do SIM"));
        }
        // Added before the insert, so the registered sum covers the file's rows and not just those
        // the database accepted.
        soma += r.dinheiro(16);
        if (const auto recusa = m_run.insere(r)) {
            m_run.contaErro();
            achado(r, bens, bens, QString(), *recusa);
        }
    }, [&] { return soma; });

    zera();
    // The constraint named in the database's message picks the finding. The tests are independent,
    // and escrito tells whether one matched; a message that matches none is written as it came, so
    // a refusal always leaves a finding. The row is counted once however many match.
    importa(TipoPatrimonioBN983(), true, 2, [&](RegistroImportacaoSim &r) {
        const auto recusa = m_run.insere(r);
        if (!recusa)
            return;
        m_run.contaErro();
        bool escrito = false;
        const QString naoLocalizado = QStringLiteral("Registro não localizado na Tabela Benspatrimoniais");
        if (recusa->contains(QLatin1String("FK_SIM_BN983_1"))) {
            achado(r, QStringLiteral("983-Bens "), QStringLiteral("Empenho"), QString(), naoLocalizado);
            escrito = true;
        }
        if (recusa->contains(QLatin1String("FK_SIM_BN983_2"))) {
            achado(r, QStringLiteral("Bens P/ Empenho"), QStringLiteral("Notas de Empenho"), QString(), naoLocalizado);
            escrito = true;
        }
        if (ChaveDuplicadaSim(*recusa)) {
            achado(r, bens, bens, QString(), QStringLiteral("Registro já Existe no Banco"));
            escrito = true;
        }
        if (!escrito)
            achado(r, QStringLiteral("Bens P/ Empenho"), QStringLiteral("Bens P/ Empenho"), QString(), *recusa);
    }, [] { return Currency(); });

    // A duplicate key gets a fixed text; other refusals keep the database's own message.
    importa(TipoPatrimonioBO981(), true, 3, [&](RegistroImportacaoSim &r) {
        if (const auto recusa = m_run.insere(r)) {
            m_run.contaErro();
            achado(r, bens, bens, QString(),
                   ChaveDuplicadaSim(*recusa) ? QStringLiteral("Registro já Existe no Banco") : *recusa);
        }
    }, [] { return Currency(); });

    zera();
    // These rows stay out of totalAnalisados, and the overall progress stays at 3 of 4 until RP is
    // done. A refusal is written without contaErro, here and in RP.
    importa(TipoPatrimonioRB982(), false, std::nullopt, [&](RegistroImportacaoSim &r) {
        const qint64 situacao = r.valor(13).toLongLong();
        const Currency residual = r.dinheiro(16);
        // Situations 1, 3 and 7 add the residual value and the others subtract it, an empty one
        // included because it converts to 0. A row of situation 1 with 500.00 and one of situation
        // 2 with 200.00 register 300.00; the sum can be negative.
        if (situacao == 1 || situacao == 3 || situacao == 7)
            soma += residual;
        else
            soma -= residual;
        if (const auto recusa = m_run.insere(r))
            achado(r, QStringLiteral("982-Reavaliação"), QStringLiteral("Reavaliação de Bens"), QString(), *recusa);
    }, [&] { return soma; });

    zera();
    importa(TipoPatrimonioRP984(), false, 4, [&](RegistroImportacaoSim &r) {
        // Added whatever RP_SITUACAO says, unlike the signed sum of RB.
        soma += r.dinheiro(14);
        if (const auto recusa = m_run.insere(r))
            achado(r, QStringLiteral("984-Contas Redut."), QStringLiteral("Contas Redutoras"), QString(), *recusa);
    }, [&] { return soma; });

    // Puts the copies in place and commits. What happens later, in the report for instance, no
    // longer undoes the import.
    m_run.conclui([&](const QString &arquivo) {
        MensagemImportacaoSim(QStringLiteral("Não consegui excluir ") + m_ctx.pastaSaida + QStringLiteral(".PAT") +
                              arquivo);
    });

    // Asks the table and not totalErros, because findings of RB and RP are missing from that
    // counter: a run with 0 counted errors can still open the report.
    if (m_db.exists(QStringLiteral("SELECT * FROM SIM_ERROS WHERE MODULO IS NULL"))) {
        if (abreRelatorio)
            abreRelatorio();
    } else {
        MensagemImportacaoSim(QStringLiteral("Arquivos de Patrimônio Importados e Copiados Para a Pasta ") +
                              m_ctx.pastaSaida);
    }
    return {m_run.totalAnalisados(), m_run.totalErros()};
}

}

// The object is local, so an exception from executa also destroys m_run and the transaction it
// holds.
ResultadoImportacaoSim ImportaPatrimonioSim(ContextoImportacaoSim &ctx, platform::Database &db,
                                            const std::function<void()> &abreRelatorio)
{
    ImportacaoPatrimonio importacao(ctx, db);
    return importacao.executa(abreRelatorio);
}

// The SIM side is summed by commitment number and the accounting side by commitment key; the join
// with EMPENHO links the two.
void ComparaLiquidacoesSim(platform::Database &db, const std::function<void(const QString &empenho)> &mostraEmpenho)
{
    platform::Query empenhos = db.query(QStringLiteral(
        "SELECT DISTINCT LIQEMPENHO FROM LIQUIDACAO WHERE EXTRACT(MONTH FROM LIQDATA) < 8 ORDER BY LIQEMPENHO"));
    empenhos.exec();
    while (empenhos.next()) {
        const QVariant chave = empenhos.value(QStringLiteral("LIQEMPENHO"));
        platform::Query liquidacao = db.query(QStringLiteral(
            "select L.*,E.EMPNUMERO,EMPORGAO,EMPDATA,EMPUNIDADE FROM LIQUIDACAO L,EMPENHO E WHERE LIQEMPENHO=EMPCOD "
            "AND LIQEMPENHO=:PARAM1"));
        liquidacao.bind(QStringLiteral("PARAM1"), chave).exec();
        // The inner join yields nothing when the key has no EMPENHO row; such a commitment is
        // passed over without a finding. Otherwise the first row is enough, as the number is the
        // same in all of them.
        if (!liquidacao.next())
            continue;
        const QString numero = liquidacao.text(QStringLiteral("EMPNUMERO"));
        if (mostraEmpenho)
            mostraEmpenho(numero);
        const Currency sim = Currency::fromVariant(
            db.scalar(QStringLiteral("SELECT SUM(LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 WHERE LQ_EMPENHO = :NUMERO AND "
                                     "LQ_EXERCICIO = '201800'"),
                      {{QStringLiteral("NUMERO"), numero}}));
        // Repeats the month limit of the outer query, so that months 1 to 7 are both the reason
        // for the visit and the amount compared.
        const Currency contabil = Currency::fromVariant(
            db.scalar(QStringLiteral("SELECT SUM(LIQVALOR) FROM LIQUIDACAO WHERE LIQEMPENHO = :CHAVE AND "
                                     "EXTRACT(MONTH FROM LIQDATA) < 8"),
                      {{QStringLiteral("CHAVE"), chave}}));
        if (sim != contabil)
            InsereErroSim(db, QStringLiteral(""), sim.formatBr(), contabil.formatBr(), numero, QStringLiteral(""),
                          QStringLiteral(""), QStringLiteral(""), chave.toInt());
    }
    MensagemImportacaoSim(QStringLiteral("ok"));
}

// Host and folder are settled before the request, so a wrong setting costs no network access.
void BaixaOrgaosTribunalSim(const QString &pasta, platform::ClienteWeb &cliente)
{
    const QString host = HostDadosAbertosTribunal();
    // Gives a blank setting its own message; a path of spaces counts as blank.
    if (pasta.trimmed().isEmpty())
        throw FileError(QStringLiteral("Pasta do arquivo OR.CSV não informada"));
    if (!QFileInfo(pasta).isDir())
        throw FileError(QStringLiteral("Pasta %1 não encontrada").arg(pasta));
    const QUrl endereco = EnderecoDadosAbertosTribunal(host, QStringLiteral("/sim/1_0/orgaos.csv"),
                                                       QStringLiteral("codigo_municipio=178&exercicio_orcamento=201500"));
    const platform::RespostaWeb resposta = cliente.get(endereco);
    // Must stay ahead of the write, or an error answer would replace the earlier OR.CSV.
    if (!resposta.ok())
        throw platform::WebError(QStringLiteral("Não foi possível obter os órgãos do Tribunal. ") + resposta.erro);
    platform::writeWholeFile(QDir(pasta).filePath(QStringLiteral("OR.CSV")), resposta.corpo);
}
