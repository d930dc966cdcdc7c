/*
 * Checks a six-file payroll delivery as a whole, replaces an earlier import of the same competence
 * if the user agrees, and loads the files in the order their references need. The TipoFolha
 * functions describe the columns, and ImportacaoFolha::executa drives the run, with one import
 * method for each file. Most refused records become counted findings and the run goes on, while a
 * refused FP record or a failed precondition ends it. Entity type and the posts seen in AP are
 * kept as members, so the steps depend on the order in executa.
 */
#include "ImportacaoFolhaSim.h"

#include "platform/Database.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimMarcas.h"
#include "platform/Errors.h"

namespace {

// Goes to m_run and into the FP error message. The DELETE in substituiCompetencia spells '.CPF'
// out by itself, so the two have to agree.
const QString Extensao = QStringLiteral("CPF");

// Case-sensitive, so the part must be written as the database writes it, as in "FOREIGN KEY".
bool contem(const QString &texto, const char *parte)
{
    return texto.contains(QLatin1String(parte));
}

}

// Like the other five, it returns the same static object on each call. That matters beyond cost:
// executa tells the kinds apart by comparing addresses. Columns are numbered from 1, so IR_ITEM is
// 3 and IR_DESCRICAO is 5.
const TipoImportacaoSim &TipoFolhaIR954()
{
    static const TipoImportacaoSim t = TipoImportacaoSimDe(
        "IR", "954", QStringLiteral("Ítens Remuneratórios IR-954"), "4/6", QStringLiteral("ÍTENS REMUNERATORIOS"),
        {texto("IR_TIPO_DOCUMENTO", 3), texto("IR_CODIGO_MUNICIPIO", 3), inteiro("IR_ITEM"),
         texto("IR_TIPO_ITEM", 1), texto("IR_DESCRICAO", 150), texto("IR_TIPO_AMPARO", 1),
         texto("IR_AMPARO_LEGAL", 10), dia("IR_DATA_AMPARO"), dia("IR_DATA_PUBLIC_AMPARO"),
         texto("IR_NORMA_LEGAL", 10), dia("IR_DATA_NORMA"), dia("IR_DATA_PUBLIC_NORMA"),
         texto("IR_CLASSIFICACAO", 1), mesAno("IR_DATA_REFERENCIA")});
    return t;
}

// importaFP sums column 10, FP_VALOR_ORCAMENTARIO, and executa takes the format of FP_EXERCICIO
// from campos[2]. A column inserted before either of them breaks those reads without a compile
// error.
const TipoImportacaoSim &TipoFolhaFP958()
{
    static const TipoImportacaoSim t = TipoImportacaoSimDe(
        "FP", "958", QStringLiteral("Folhas de Pagamento FP-958"), "1/6", QStringLiteral("FOLHAS DE PAGAMNETO"),
        {texto("FP_TIPO_DOCUMENTO", 3), texto("FP_CODIGO_MUNICIPIO", 3), inteiro("FP_EXERCICIO"),
         texto("FP_CODIGO_ORGAO", 2), texto("FP_CODIGO_UNIDADE", 2), mesAno("FP_COMPETENCIA_FOLHA"),
         texto("FP_TIPO_FOLHA", 2), dia("FP_DATA_EMISSAO"), mesAno("FP_DATA_REFERENCIA"),
         decimal("FP_VALOR_ORCAMENTARIO"), decimal("FP_VALOR_DEDUCAO"), decimal("FP_VALOR_EXTRA")});
    return t;
}

const TipoImportacaoSim &TipoFolhaAP951()
{
    // The lambda lets tpEnvio and fixos be filled in after construction while the static itself
    // stays const.
    static const TipoImportacaoSim t = [] {
        TipoImportacaoSim t = TipoImportacaoSimDe(
            "AP", "951", QStringLiteral("Importando Agentes Públicos AP-951"), "2/6",
            QStringLiteral("AGENTES PUBLICOS"),
            {texto("AP_TIPO_DOCUMENTO", 3), texto("AP_CODIGO_MUNICIPIO", 3), inteiro("AP_EXERCICIO"),
             texto("AP_CODIGO_ORGAO", 2), texto("AP_CODIGO_UNIDADE", 2), texto("AP_CPF", 11),
             texto("AP_FORMA_INGRESSO", 1), texto("AP_TIPO_RELACAO", 1), texto("AP_EXP_NOMEACAO", 10),
             texto("AP_TIPO_EXP_NOEMEACAO", 1), dia("AP_DATA_EXPEDIENTE"), texto("AP_TIPO_AMPARO", 1),
             texto("AP_NUM_AMPARO", 10), dia("AP_DATA_AMPARO"), dia("AP_DATA_POSSE"),
             dia("AP_DATA_PUBLICACAO"), texto("AP_MATRICULA", 15), texto("AP_SITUACAO", 1),
             texto("AP_REGIME_JURIDICO", 1), texto("AP_REGIME_PREV", 1), texto("AP_CBO", 6),
             texto("AP_TIPO_CARGO", 2), inteiro("AP_CARGA_HARARIA", 2), inteiro("AP_TIPO_PROGRAMA"),
             texto("AP_PIS_PASEP", 11), texto("AP_RG", 13), texto("AP_ORGAO_EXP_RG", 10), texto("AP_TE", 15),
             texto("AP_ESTADO_CIVIL", 1), texto("AP_INSTRUCAO", 1), texto("AP_SEXO", 1), texto("AP_NOME", 40),
             texto("AP_MAE", 40), texto("AP_PAI", 40), texto("AP_ENDERECO", 255), texto("AP_FONE", 11),
             dia("AP_DATA_NASCIMENTO"), inteiro("AP_NUM_DEPENDENTES"), mesAno("AP_DATA_REFERENCIA")});
        t.tpEnvio = QStringLiteral("I");
        t.fixos = {{1, QStringLiteral("951")}};
        return t;
    }();
    return t;
}

const TipoImportacaoSim &TipoFolhaDS952()
{
    // The closing false goes with a list that already ends in DS_COMPETENCIA; the other five lists
    // have no such column and leave the argument out. Still, substituiCompetencia filters all six
    // tables on that column.
    static const TipoImportacaoSim t = TipoImportacaoSimDe(
        "DS", "952", QStringLiteral("Desligamento de Agentes Públicos DS-952"), "3/6",
        QStringLiteral("DESLIGAMENTO DE AGENTES PÚBLICOS"),
        {texto("DS_TIPO_DOCUMENTO", 3), texto("DS_CODIGO_MUNICIPIO", 3), inteiro("DS_EXERCICIO"),
         texto("DS_CODIGO_ORGAO", 2), texto("DS_CODIGO_UNIDADE", 2), texto("DS_CPF", 11),
         texto("DS_FORMA_INGRESSO", 1), texto("DS_TIPO_RELACAO", 1), texto("DS_EXP_NOMEACAO", 10),
         texto("DS_EXP_DESLIGAMENTO", 10), texto("DS_TIPO_DESLIGAMENTO", 1), texto("DS_TIPO_EXP_DESLIGA", 1),
         dia("DS_DATA_EXPEDIENTE"), dia("DS_DATA_PUBLICACAO"), texto("DS_CPF_PENSIONISTA", 11),
         texto("DS_NOME_PENSIONISTA", 40), texto("DS_ENDERECO", 255), texto("DS_FONE", 11),
         mesAno("DS_DATA_REFERENCIA"), texto("DS_COMPETENCIA", 6)},
        false);
    return t;
}

const TipoImportacaoSim &TipoFolhaCR956()
{
    // CR_CPF is column 6 and CR_ITEM column 10. importaComRecusas reads these two positions for DS
    // as well, where column 10 is DS_EXP_DESLIGAMENTO, so both layouts must keep them in place.
    static const TipoImportacaoSim t = TipoImportacaoSimDe(
        "CR", "956", QStringLiteral("Concessão de Ítens Remuneratórios CR-956"), "5/6",
        QStringLiteral("CONCESSÃO DE ÍTENS REMUNERATÓRIOS"),
        {texto("CR_TIPO_DOCUMENTO", 3), texto("CR_CODIGO_MUNICIPIO", 3), inteiro("CR_EXERCICIO"),
         texto("CR_CODIGO_ORGAO", 2), texto("CR_CODIGO_UNIDADE", 2), texto("CR_CPF", 11),
         texto("CR_FORMA_INGRESSO", 1), texto("CR_TIPO_RELACAO", 1), texto("CR_EXP_NOMEACAO", 10),
         inteiro("CR_ITEM"), texto("CR_EXP_CONCESSAO", 10), texto("CR_TIPO_EXP", 1), dia("CR_DATA_EXP"),
         dia("CR_DATA_PUBLIC_EXP"), mesAno("CR_DATA_REFERENCIA")});
    return t;
}

const TipoImportacaoSim &TipoFolhaAF959()
{
    // importaAF relies on AF_CPF at 9, AF_CODIGO_ITEM at 13, AF_VALOR_ITEM at 14 and AF_CLASS_ITEM
    // at 15.
    static const TipoImportacaoSim t = TipoImportacaoSimDe(
        "AF", "959", QStringLiteral("Agentes da Folha AF-959"), "6/6", QStringLiteral("AGENTES DA FOLHA DE PAGAMNETO"),
        {texto("AF_TIPO_DOCUMENTO", 3), texto("AF_CODIGO_MUNICIPIO", 3), inteiro("AF_EXERCICIO"),
         texto("AF_CODIGO_ORGAO", 2), texto("AF_CODIGO_UNIDADE", 2), mesAno("AF_COMPETENCIA_FOLHA"),
         texto("AF_TIPO_FOLHA", 2), dia("AF_DATA_EMISSAO"), texto("AF_CPF", 11), texto("AF_FORMA_INGRESSO", 1),
         texto("AF_TIPO_RELACAO", 1), texto("AF_EXP_NOMEACAO", 10), inteiro("AF_CODIGO_ITEM"),
         decimal("AF_VALOR_ITEM"), texto("AF_CLASS_ITEM", 1), mesAno("AF_DTREF"), inteiro("AF_CARGAH")});
    return t;
}

namespace {

// Holds the state of a single run. Flags and counts are set as files are read and are not reset,
// so a second run needs a new object.
class ImportacaoFolha {
public:
    ImportacaoFolha(ContextoImportacaoSim &ctx, platform::Database &db)
        : m_ctx(ctx), m_db(db), m_run(ctx, db, Extensao, 6)
    {
    }

    ResultadoImportacaoSim executa(const std::function<void()> &abreRelatorio);

private:
    void esquemaDeJaneiro();
    void substituiCompetencia();
    void importaIR();
    void importaFP();
    void importaAP();
    void verificaJaneiro();
    // A refusal whose message holds `texto` gives this finding; the first rule that matches wins.
    struct RecusaClassificada {
        // Only the pointer is kept, so it must outlive the rule; the callers pass string literals.
        // The match is case-sensitive.
        const char *texto;
        QString relacao;
        QString erro;
    };
    // DS and CR: the insert, a refusal classified by the rules (else the database's text).
    void importaComRecusas(const TipoImportacaoSim &t, const QString &tabela,
                           const std::vector<RecusaClassificada> &regras);
    void importaDS();
    void importaCR();
    void importaAF();
    // The file's register row and copy (when it had records and the entity's type allows).
    void registra(const TipoImportacaoSim &t, int linhas, bool copia, std::optional<Currency> soma = {});
    // Shows the record being worked on, as two columns counted from 1 with a separator between
    // them. Without a mostraChave callback it does nothing.
    void chave(const RegistroImportacaoSim &r, int a, int b, const QString &sep = QStringLiteral("-"))
    {
        if (m_ctx.mostraChave)
            m_ctx.mostraChave(r.texto(a) + sep + r.texto(b));
    }
    // Decides whether IR, AP, DS and CR are registered. FP and AF are registered for any entity
    // type.
    bool prefeituraOuCamara() const { return m_tipoEntidade == 1 || m_tipoEntidade == 2; }
    bool janeiro() const { return m_ctx.mes() == QLatin1String("01"); }

    ContextoImportacaoSim &m_ctx;
    platform::Database &m_db;
    ImportacaoSim m_run;
    // Read from ENTIDADE in executa, before any import step. The checks treat 1 as the entity with
    // a mayor and 2 as the Câmara; any other value, 0 included, skips the January checks.
    int m_tipoEntidade = 0;
    // Set by importaAP from the post code of each agent and read afterwards by verificaJaneiro.
    bool m_presidente = false, m_prefeito = false, m_vice = false;
    int m_vereadores = 0;
    // CPF of the last AP record read. The January findings concern the file and not one record, so
    // most of them quote this one.
    QString m_ultimoCpf;
    // Year of the competence being imported, needed by the older mark lookup in
    // substituiCompetencia. It is not the budget year that executa compares with the FP file.
    int m_exercicio = 0;
};

void ImportacaoFolha::esquemaDeJaneiro()
{
    // Runs before any other query of the import. Among the columns is GOVERNO on SIM_ARQUIVOS and
    // on all six payroll tables, which the deletions of substituiCompetencia filter on.
    AplicaEsquemaSim(m_db, {AdicionaColunaSim(QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_DS952"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_AP951"), QStringLiteral("AP_NOME_CARGO"),
                                              QStringLiteral("VARCHAR(100)")),
                            AdicionaColunaSim(QStringLiteral("SIM_AF959"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_CR956"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_FP958"), QStringLiteral("FP_TETO_REMUNERA"),
                                              QStringLiteral("NUMERIC(12,2)")),
                            AdicionaColunaSim(QStringLiteral("SIM_FP958"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_AP951"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER")),
                            AdicionaColunaSim(QStringLiteral("SIM_IR954"), QStringLiteral("GOVERNO"),
                                              QStringLiteral("INTEGER"))});
}

void ImportacaoFolha::substituiCompetencia()
{
    const platform::Params p{{QStringLiteral("PARAM1"), m_ctx.competencia}, {QStringLiteral("pGOV"), m_ctx.governo}};
    // FP stands for the whole delivery, since executa refuses a delivery without that file. With
    // no FP row for this competence and government there is no question and no deletion.
    if (!m_db.exists(QStringLiteral("SELECT * FROM SIM_FP958 WHERE FP_COMPETENCIA = :PARAM1 AND GOVERNO=:pGOV"), p))
        return;
    // A locked competence was delivered: its payroll is not replaced.
    const SimEstadoMarca marca = m_ctx.governo > 0 ? SimLeMarca(m_db, m_ctx.competencia, m_ctx.governo)
                                                   : SimLeMarcaAntiga(m_db, m_ctx.competencia, m_exercicio);
    if (marca == SimEstadoMarca::Bloqueada)
        ParaImportacaoSim(SimMensagemCompetenciaBloqueada());
    // No answer is tested here, so the deletions below count on this call not returning when the
    // user declines.
    ConfirmaImportacaoSim(QStringLiteral("Já importados arquivos para esta competência. Importar novamente?"));
    // Limited to ORDEM '3' and to names holding '.CPF', so files of the same month registered by
    // other imports keep their rows.
    m_db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1 AND GOVERNO=:pGOV AND ORDEM = '3' "
                             "AND ARQUIVO CONTAINING '.CPF'"),
              p);
    // Rows that refer to others go first: DS points to agents, AF to concessions, CR to agents and
    // items. Deleting AP or IR earlier would meet those foreign keys. Table and column names come
    // from the static kinds, so prefix DS gives DS_COMPETENCIA, while the competence itself is
    // bound as a parameter.
    for (const TipoImportacaoSim *t : {&TipoFolhaDS952(), &TipoFolhaAF959(), &TipoFolhaCR956(), &TipoFolhaFP958(),
                                       &TipoFolhaAP951(), &TipoFolhaIR954()})
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = :PARAM1 AND GOVERNO=:pGOV")
                      .arg(t->tabela, t->prefixo),
                  p);
}

void ImportacaoFolha::registra(const TipoImportacaoSim &t, int linhas, bool copia, std::optional<Currency> soma)
{
    // Called for an empty file too, so that progress covers all six; only the register row needs
    // at least one record.
    m_run.arquivoProcessado();
    if (linhas > 0 && copia)
        m_run.registraArquivo(t, linhas, soma);
}

void ImportacaoFolha::importaIR()
{
    const TipoImportacaoSim &t = TipoFolhaIR954();
    const bool camara = m_tipoEntidade == 2;
    const int linhas = m_run.importaArquivo(
        t, true,
        [&](RegistroImportacaoSim &r) {
            chave(r, 3, 5);
            const QVariant item = r.valor(3);
            // The lookup ignores government and competence, so an item stored by an earlier month
            // or another entity is passed over without a finding and without the range check
            // below.
            if (m_db.exists(QStringLiteral("SELECT * FROM SIM_IR954 WHERE IR_ITEM=:PARAM1 "),
                            {{QStringLiteral("PARAM1"), item}}))
                return;   // the catalogue holds one row per item code
            // An empty item becomes 0 here, which lies outside both ranges and so stops the
            // import.
            const qint64 codigo = item.toLongLong();
            // Both ends are accepted: for the Câmara 2001 and 2999 pass, while 2000 and 3000 stop
            // the whole run instead of giving a finding.
            if (camara && (codigo < 2001 || codigo > 2999))
                ParaImportacaoSim(r.texto(3) + QStringLiteral(" - Para Câmara o código do ítem  deverá ser de 2001 a 2999 "));
            // Applies to every entity other than the Câmara, one of unknown type included: 1999
            // passes and 2001 stops.
            if (!camara && (codigo < 1001 || codigo > 1999))
                ParaImportacaoSim(r.texto(3) + QStringLiteral(" - Para esta entidade o código do ítem  deverá ser de 1001 a 1999 "));
            // A duplicate can still turn up despite the lookup above; it gets a readable text, and
            // any other refusal keeps the database's message.
            if (const auto recusa = m_run.insere(r)) {
                m_run.contaErro();
                m_run.achado(QStringLiteral("Ítens"), QStringLiteral("Ítens"), QString(),
                             ChaveDuplicadaSim(*recusa) ? QStringLiteral("Ítem já Existe no Banco") : *recusa,
                             r.texto(3), r.texto(3));
            }
        },
        ImportacaoSim::primeiroCampoDeTres);
    registra(t, linhas, prefeituraOuCamara());
}

void ImportacaoFolha::importaFP()
{
    const TipoImportacaoSim &t = TipoFolhaFP958();
    Currency soma;
    const int linhas = m_run.importaArquivo(
        t, true,
        [&](RegistroImportacaoSim &r) {
            // Unlike the other files, a refused payroll header is not a finding: it ends the
            // import, naming the file and the line.
            if (const auto recusa = m_run.insere(r))
                throw DatabaseError(QStringLiteral("Arquivo %1, linha %2: %3")
                                        .arg(m_ctx.nomeArquivo(t.prefixo, Extensao))
                                        .arg(r.linhaArquivo())
                                        .arg(*recusa));
            // Reached only for accepted records, so the registered total is that of the rows
            // stored.
            soma += r.dinheiro(10);
        },
        ImportacaoSim::primeiroCampoDeTres);
    registra(t, linhas, true, soma);
}

void ImportacaoFolha::importaAP()
{
    const TipoImportacaoSim &t = TipoFolhaAP951();
    // No record filter is passed, which matches the empty Tomado that executa gives to
    // verificaArquivo for AP. If one changes, so must the other, or the check and the import would
    // cover different records.
    const int linhas = m_run.importaArquivo(t, true, [&](RegistroImportacaoSim &r) {
        chave(r, 6, 30);
        const QString cpf = r.texto(6);
        m_ultimoCpf = cpf;
        const QString cargo = r.texto(22);
        // Posts are noted before the insert, so an agent the database refuses still counts for the
        // January checks. For "58" the number matters, not just its presence.
        if (cargo == QLatin1String("02"))
            m_presidente = true;
        else if (cargo == QLatin1String("00"))
            m_prefeito = true;
        else if (cargo == QLatin1String("01"))
            m_vice = true;
        else if (cargo == QLatin1String("58"))
            ++m_vereadores;
        // An unknown CBO is reported but the record still goes on to the insert. One agent can
        // therefore give up to three findings, for CBO, unit and refusal, each adding one to the
        // error count.
        if (!m_db.exists(QStringLiteral("SELECT * FROM CBO WHERE COCBO=:PARAM1"),
                         {{QStringLiteral("PARAM1"), r.texto(21)}})) {
            m_run.contaErro();
            m_run.achado(QStringLiteral("951"), QString(), QStringLiteral("CBO"), QStringLiteral("CBO - Campo Inválido"),
                         r.texto(21), cpf + u'-' + r.texto(30));
        }
        // The unit is looked up by organ and unit together, since a unit code alone may repeat in
        // several organs.
        if (!m_db.exists(QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = :PARAM1 and "
                                        "UNDCODIGO = :PARAM2"),
                         {{QStringLiteral("PARAM1"), r.texto(4)}, {QStringLiteral("PARAM2"), r.texto(5)}})) {
            m_run.contaErro();
            m_run.achado(QStringLiteral("951"), QString(), QStringLiteral("Unidades Orçamentárias"),
                         QStringLiteral("Unidade não Localizada na tabela de unidades Orçamnetária"), r.texto(21),
                         cpf + QStringLiteral(" - ") + r.texto(4) + QStringLiteral(" - ") + r.texto(5));
        }
        // Anything but a duplicate gets one general text here; the database's own message is not
        // kept.
        if (const auto recusa = m_run.insere(r)) {
            m_run.contaErro();
            m_run.achado(QStringLiteral("ap"), QStringLiteral("AP"), QString(),
                         ChaveDuplicadaSim(*recusa) ? QStringLiteral("Agente já Existe no Banco")
                                                 : QStringLiteral("Verifique o tatal de campos desta linha"),
                         cpf, cpf);
        }
    });
    registra(t, linhas, prefeituraOuCamara());
}

void ImportacaoFolha::verificaJaneiro()
{
    // Only the January delivery is checked for these posts; in other months the flags are gathered
    // and not used.
    if (!janeiro())
        return;
    const auto achado = [&](const QString &campo, const QString &erro, const QString &ocorrencia2) {
        m_run.contaErro();
        m_run.achadoNaLinha(0, QStringLiteral("951"), QString(), campo, erro, QString(), ocorrencia2);
    };
    if (m_tipoEntidade == 2) {
        if (!m_presidente)
            achado(QStringLiteral("Tipo de Cargo"),
                   QStringLiteral("Nenhum cargo \"02\" Presidente de Câmara Encontrado"), QString());
        // Eight councillors are enough: 7 records with post "58" give a finding, 8 give none. This
        // is tested apart from the president, so a Câmara file can get both findings.
        if (m_vereadores < 8)
            achado(QStringLiteral("Total de Vereadores"),
                   QStringLiteral("Total de vereadores menor do que os vereadores deste Município "), m_ultimoCpf);
    } else if (m_tipoEntidade == 1) {
        // Mayor and vice are tested separately: a file with a "00" but no "01" gives one finding,
        // and one with neither gives two. The findings do not stop the run.
        if (!m_prefeito)
            achado(QStringLiteral("Tipo de Cargo"), QStringLiteral("Nenhum cargo \"00\" Prefeito Encontrado"),
                   m_ultimoCpf);
        if (!m_vice)
            achado(QStringLiteral("Tipo de Cargo"), QStringLiteral("Nenhum cargo \"01\" Vice Prefeito Encontrado"),
                   m_ultimoCpf);
    }
}

void ImportacaoFolha::importaComRecusas(const TipoImportacaoSim &t, const QString &tabela,
                                         const std::vector<RecusaClassificada> &regras)
{
    const int linhas = m_run.importaArquivo(
        t, true,
        [&](RegistroImportacaoSim &r) {
            chave(r, 6, 10);
            const auto recusa = m_run.insere(r);
            if (!recusa)
                return;
            // Counted once per refused record, whichever rule ends up describing it.
            m_run.contaErro();
            const QString cpf = r.texto(6);
            const QString oc2 = cpf + QStringLiteral(" - ") + r.texto(10);
            for (const RecusaClassificada &regra : regras) {
                if (recusa->contains(QLatin1String(regra.texto))) {
                    m_run.achado(tabela, regra.relacao, QString(), regra.erro, cpf, oc2);
                    return;
                }
            }
            // Reached when no rule matches, so an unforeseen refusal is still reported, in the
            // database's words.
            m_run.achado(tabela, tabela, QString(), *recusa, cpf, oc2);
        },
        ImportacaoSim::primeiroCampoDeTres);
    registra(t, linhas, prefeituraOuCamara());
}

void ImportacaoFolha::importaDS()
{
    const QString tabela = QStringLiteral("Desligamento");
    // The foreign key is recognised by its constraint name, so renaming it in the database would
    // send the refusal to the raw text. The "PRIMARY" rule catches a dismissal that is already
    // stored.
    importaComRecusas(TipoFolhaDS952(), tabela,
                      {{"FK_SIM_DS952_1", QStringLiteral("Agentes Públicos"),
                        QStringLiteral("Não localizado Agente Público para esta Concessão")},
                       {"PRIMARY", tabela, QStringLiteral("Ítem já Existe no Banco")}});
}

void ImportacaoFolha::importaCR()
{
    const QString tabela = QStringLiteral("Concessão de Ítens");
    // The two foreign keys tell a missing agent from a missing item, which a general "FOREIGN KEY"
    // test could not do.
    importaComRecusas(TipoFolhaCR956(), tabela,
                      {{"FK_SIM_CR956_1", QStringLiteral("Agentes Públicos"),
                        QStringLiteral("Não localizado Agente Público para esta Concessão")},
                       {"FK_SIM_CR956_2", QStringLiteral("Ítens Remuneratórios"),
                        QStringLiteral("Não localizado Ítens para esta Concessão")},
                       {"PRIMARY", tabela, QStringLiteral("Ítem já Existe no Banco")}});
}

void ImportacaoFolha::importaAF()
{
    const TipoImportacaoSim &t = TipoFolhaAF959();
    Currency soma;
    const int linhas = m_run.importaArquivo(
        t, true,
        [&](RegistroImportacaoSim &r) {
            chave(r, 9, 13);
            const auto recusa = m_run.insere(r);
            // Only class "O" items enter the total. The sum is taken before the refusal is looked
            // at, so it covers the lines of the file, stored or not, unlike the FP total.
            if (r.texto(15) == QLatin1String("O"))
                soma += r.dinheiro(14);
            if (!recusa)
                return;
            m_run.contaErro();
            const QString tabela = QStringLiteral("Agentes da Folha");
            const QString item = r.texto(13);
            const QString cpf = r.texto(9);
            bool escrito = false;
            // The two tests are independent, not alternatives, and escrito remembers whether
            // either wrote a finding. The raw message is used only when neither did, so a refusal
            // is never dropped.
            if (contem(*recusa, "FOREIGN KEY")) {
                m_run.achado(tabela, QStringLiteral("Concessão de Ítens"), QString(),
                             QStringLiteral("Falta Concessão para este Ítens"), item, cpf);
                escrito = true;
            }
            if (ChaveDuplicadaSim(*recusa)) {
                m_run.achado(tabela, tabela, QString(), QStringLiteral("Ítens já Existe no Banco"), item, cpf);
                escrito = true;
            }
            if (!escrito)
                m_run.achado(tabela, tabela, QString(), *recusa, item, cpf);
        },
        ImportacaoSim::primeiroCampoDeTres);
    registra(t, linhas, true, soma);
}

ResultadoImportacaoSim ImportacaoFolha::executa(const std::function<void()> &abreRelatorio)
{
    // Columns are added before inicia and before the first query that names them.
    if (janeiro())
        esquemaDeJaneiro();
    m_run.inicia();
    // Findings of an earlier run are cleared before any step can add new ones, so the report shows
    // this run only.
    ApagaErrosGovernoSim(m_db, m_ctx.governoAchados());

    // One row is enough: its municipality and year are what the FP file must match. An empty table
    // stops the run, and the reads below rely on that stop not returning.
    platform::Query ep = m_db.query(QStringLiteral("SELECT * FROM SIM_EP2004 order by EP_CODIGO_MUNICIPIO DESC"));
    ep.exec();
    if (!ep.next())
        ParaImportacaoSim(QStringLiteral("Não gerado o Sim do Orçamento"));
    const QString municipio = ep.text(QStringLiteral("EP_CODIGO_MUNICIPIO"));
    // A year that is not a number becomes 0 instead of failing here.
    const qint64 exercicio = ep.text(QStringLiteral("EP_EXERCICIO")).trimmed().toLongLong();
    m_exercicio = m_ctx.ano().toInt();

    // With no matching entity toInt gives 0, which counts as neither prefeitura nor Câmara.
    m_tipoEntidade = m_db.scalar(QStringLiteral("SELECT ENTTIPO FROM ENTIDADE WHERE ENTGOVERNO=:pGOV"),
                                 {{QStringLiteral("pGOV"), m_ctx.governo}})
                         .toInt();

    if (!m_run.existeNaOrigem(QStringLiteral("FP")))
        ParaImportacaoSim(QStringLiteral("Arquivo Obrigatório (FP) Não Presente nesta Remessa"));
    if (!m_run.existeNaOrigem(QStringLiteral("AF")))
        ParaImportacaoSim(QStringLiteral("Arquivo Obrigatório (AF) Não Presente nesta Remessa"));

    // Every file is checked whole before the first question or deletion.
    for (const TipoImportacaoSim *t : {&TipoFolhaIR954(), &TipoFolhaFP958(), &TipoFolhaAP951(), &TipoFolhaDS952(),
                                       &TipoFolhaCR956(), &TipoFolhaAF959()}) {
        // Compares addresses, which works because each TipoFolha function returns its one static
        // object.
        const bool todos = t == &TipoFolhaAP951();
        const bool obrigatorio = t == &TipoFolhaFP958() || t == &TipoFolhaAF959();
        // Only FP and AF are passed as mandatory, in line with the two presence tests above.
        m_run.verificaArquivo(*t, todos ? ImportacaoSim::Tomado() : ImportacaoSim::primeiroCampoDeTres, obrigatorio);
    }

    {
        const platform::CsvFile fp = m_run.le(QStringLiteral("FP"));
        // An empty file has no row 0 to read, so it gives an empty code, which fails the
        // comparison with any real municipality. Rows count from 0 and columns from 1.
        const QString municipioFp = fp.isEmpty() ? QString() : fp.text(0, 2);
        if (municipioFp != municipio)
            ParaImportacaoSim(QStringLiteral("Código do município importado diferente do município em uso"));
        // The third column by position is campos[2] in the zero-based list.
        const QVariant exercicioFp = fp.value(0, 3, TipoFolhaFP958().campos[2].formato, QStringLiteral("FP_EXERCICIO"));
        // The null test is needed on its own: a null reads as 0 and would equal a budget year that
        // had also become 0.
        if (exercicioFp.isNull() || exercicioFp.toLongLong() != exercicio)
            ParaImportacaoSim(QStringLiteral("Exercício importado diferente do exercício em uso"));
    }

    // Comes after the checks because it deletes, and after m_exercicio is set because the mark
    // lookup uses it.
    substituiCompetencia();

    if (MesmaPastaSim(m_ctx.pastaOrigem, m_ctx.pastaSaida))
        ParaImportacaoSim(QStringLiteral("Arquivo não pode ser Importado da pasta destino"));

    // This order is not that of the captions: IR is labelled 4/6 but runs first. CR refers to
    // items and agents, DS to agents and AF to concessions, so IR and AP must precede CR, AP must
    // precede DS, and CR must precede AF; otherwise good records would be refused for a missing
    // reference.
    importaIR();
    importaFP();
    importaAP();
    // Has to follow importaAP, which gathers the posts and the last CPF it reads.
    verificaJaneiro();
    importaDS();
    importaCR();
    importaAF();

    m_run.conclui([&](const QString &arquivo) {
        MensagemImportacaoSim(QStringLiteral("Não consegui excluir ") + m_ctx.competencia + QStringLiteral(".BAS") + arquivo);
    });

    // Findings do not keep conclui from running; they only choose between the report and the
    // success message. Without a report callback nothing is shown, and the caller learns of the
    // errors from the returned counts.
    if (m_run.totalErros() > 0) {
        if (abreRelatorio)
            abreRelatorio();
    } else {
        MensagemImportacaoSim(QStringLiteral("Arquivos da Folha importados !"));
    }
    return {m_run.totalAnalisados(), m_run.totalErros()};
}

}

ResultadoImportacaoSim ImportaFolhaSim(ContextoImportacaoSim &ctx, platform::Database &db,
                                       const std::function<void()> &abreRelatorio)
{
    // A new object for each call, so the posts, the councillor count and the last CPF start empty.
    ImportacaoFolha importacao(ctx, db);
    return importacao.executa(abreRelatorio);
}
