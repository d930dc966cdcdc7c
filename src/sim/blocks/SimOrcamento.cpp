#include "SimOrcamento.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimRotinas.h"

namespace {

const QString Erro = OcorrenciaErro;

platform::Params mes(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
}

// Staged texts of the source's fields, in order.
std::vector<ElementoSim> textos(const QString &prefixo, std::initializer_list<std::pair<const char *, const char *>> colunas)
{
    std::vector<ElementoSim> r;
    for (const auto &[coluna, campoOrigem] : colunas)
        r.push_back(elemento::texto(prefixo + QString::fromLatin1(coluna), QString::fromLatin1(campoOrigem)));
    return r;
}

QStringList colunas(const QString &prefixo, std::initializer_list<const char *> sufixos)
{
    QStringList r;
    for (const char *s : sufixos)
        r << prefixo + QString::fromLatin1(s);
    return r;
}

// The month's special and extraordinary credit details (DE202, EP2015).
const QString creditosEspeciaisDoMes = QStringLiteral(
    "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD ");
const QString condicaoCreditosEspeciais =
    QStringLiteral("WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X')");

// --- 202 ------------------------------------------------------------------

DescricaoRegistroSim descricaoDE202()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("202"), QStringLiteral("DE"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Despesa por Categoria Econômica");
    d.passo = QStringLiteral("4/57");
    d.divisorPasso = 59;
    d.tabela = QStringLiteral("SIM_DE202");
    d.colunaCompetencia = QStringLiteral("DE_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // The appropriation and its element's name; a detail without both is passed over.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT D.*, T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTELEMENTO, E.NATCOD, "
                                          "E.NATNOME ")
                               + creditosEspeciaisDoMes
                               + QStringLiteral("LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
                                                "LEFT JOIN NATUREZADESPESA E ON T.DOTELEMENTO = E.NATCOD ")
                               + condicaoCreditosEspeciais,
                           mes(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("DE"), QStringLiteral("202"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("DE_EXERCICIO")));
    elemento::acrescenta(d.elementos, textos(QStringLiteral("DE_"), {{"CODIGO_ORGAO", "DOTCODORGAO"},
                                                           {"CODIGO_UNIDADE", "DOTCODUNIDADE"},
                                                           {"CLASSIFICACAO", "DOTELEMENTO"},
                                                           {"ELEMENTO", "NATNOME"}}));
    elemento::acrescenta(d.elementos, {elemento::valor(QStringLiteral("DE_FIXADO"), QStringLiteral("CADVALOR")),
                             elemento::competencia(QStringLiteral("DE_COMPETENCIA"))});
    const QStringList chave = colunas(QStringLiteral("DE_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CLASSIFICACAO"});
    // Only a key first created in this competence gathers the month's credits;
    // one sent in another competence is not sent again.
    d.verifica = [chave](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (r.origem()->isNull(QStringLiteral("NATCOD")))
            return false;
        platform::Params p;
        for (const QString &c : chave)
            p.emplace_back(c, r.value(c));
        platform::Params outra = p;
        outra.emplace_back(QStringLiteral("COMPETENCIA"), e.competencia());
        const bool enviada =
            !e.procura(QStringLiteral("SELECT FIRST 1 1 FROM SIM_DE202 WHERE DE_CODIGO_ORGAO IS NOT DISTINCT FROM "
                                      ":DE_CODIGO_ORGAO AND DE_CODIGO_UNIDADE IS NOT DISTINCT FROM :DE_CODIGO_UNIDADE "
                                      "AND DE_CLASSIFICACAO IS NOT DISTINCT FROM :DE_CLASSIFICACAO AND "
                                      "DE_COMPETENCIA IS DISTINCT FROM :COMPETENCIA"),
                       outra)
                 .isEmpty();
        if (!enviada)
            return true;
        p.emplace_back(QStringLiteral("DE_COMPETENCIA"), e.competencia());
        return e.existe(QStringLiteral("SIM_DE202"), p);
    };
    d.acumula = DescricaoRegistroSim::Acumulo{chave + QStringList{QStringLiteral("DE_COMPETENCIA")},
                                              QStringLiteral("DE_FIXADO")};
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        const QString elemento = TextoColunaSim(c, QStringLiteral("DE_CLASSIFICACAO"));
        if (ClassificaRecusaSim(mensagem) == RecusaSim::ChaveEstrangeira)
            return AchadoSim{Erro, QStringLiteral("202-Orçamento Depesa"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"),
                             TextoColunaSim(c, QStringLiteral("DE_CODIGO_ORGAO")) + u'-'
                                 + TextoColunaSim(c, QStringLiteral("DE_CODIGO_UNIDADE")) + u'-' + elemento,
                             elemento, std::nullopt};
        return AchadoSim{Erro, QStringLiteral("202-Orçamento Depesa"), QStringLiteral("Unidades"), QString(),
                         mensagem, elemento, elemento, std::nullopt};
    };
    d.colunasSomatorio = {QStringLiteral("DE_FIXADO")};
    return d;
}

// --- 205 ------------------------------------------------------------------

DescricaoRegistroSim descricaoPG205()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("205"), QStringLiteral("PG"), QStringLiteral("ORC"),
                 QStringLiteral("PROGRAMAS DE GOVERNO"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Programas de Governo ");
    d.passo = QStringLiteral("5/57");
    d.tabela = QStringLiteral("SIM_PG205");
    d.colunaCompetencia = QStringLiteral("PG_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    d.forma = FormaEscritorSim::A;
    d.contadorInicial = 100;
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.elementos = elemento::cabecalho(QStringLiteral("PG"), QStringLiteral("205"));
    elemento::acrescenta(d.elementos, {elemento::exercicio(QStringLiteral("PG_EXERCICIO")),
                             elemento::texto(QStringLiteral("PG_CODIGO"), QStringLiteral("PROCODIGO")),
                             elemento::texto(QStringLiteral("PG_NOME"), QStringLiteral("PRONOME")),
                             elemento::competencia(QStringLiteral("PG_COMPETENCIA"))});
    d.chaveIncremental = {QStringLiteral("PG_CODIGO")};
    // A programme that no run or budget submission has sent yet.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (e.contexto().GeracaoIniciada == 0
            && !e.existe(QStringLiteral("SIM_PG205"), {{QStringLiteral("PG_CODIGO"), r.value(QStringLiteral("PG_CODIGO"))}}))
            platform::silentAbort();
        return true;
    };
    return d;
}

// --- 203 ------------------------------------------------------------------

DescricaoRegistroSim descricaoPA203()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("203"), QStringLiteral("PA"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Despesa por Projetos e Atividade");
    d.passo = QStringLiteral("6/57");
    d.tabela = QStringLiteral("SIM_PA203");
    d.colunaCompetencia = QStringLiteral("PA_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // The project's allocations, and the special and extraordinary credits of
    // its budget line for one that has none yet.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{
            QStringLiteral("SELECT P.*, "
                           "(SELECT SUM(T.DOTVALOR) FROM DOTACOES T WHERE T.DOTNUMIDENT = P.PRJNUMIDENT) "
                           "AS VALOR_DOTACOES, "
                           "(SELECT SUM(D.CADVALOR) FROM DOTACOES T "
                           "JOIN CREDITOADICIONALDETALHE D ON T.DOTREDUZIDO = D.CADDOTACAO "
                           "WHERE T.DOTCODORGAO = P.PRJORGAO AND T.DOTCODUNIDADE = P.PRJUNIDADE AND "
                           "T.DOTCODTIPO = P.PRJTIPO AND T.DOTCODPROJETO = P.PRJCODIGO AND "
                           "D.CADTIPO IN ('X', 'E')) AS VALOR_CREDITOS "
                           "FROM PROJETOSATIVIDADES P WHERE EXTRACT(MONTH FROM P.PRJDATAABERTURA) = :MES"),
            mes(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("PA"), QStringLiteral("203"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("PA_EXERCICIO")));
    elemento::acrescenta(d.elementos, textos(QStringLiteral("PA_"), {{"CODIGO_ORGAO", "PRJORGAO"},
                                                           {"CODIGO_UNIDADE", "PRJUNIDADE"},
                                                           {"CODIGO_FUNCAO", "PRJFUNCAO"},
                                                           {"CODIGO_SUBFUNCAO", "PRJSUBFUNCAO"},
                                                           {"CODIGO_PROGRAMA", "PRJPROGRAMA"},
                                                           {"CODIGO_PA", "PRJTIPO"},
                                                           {"NUMERO_PA", "PRJCODIGO"},
                                                           {"NUMERO_SUBPA", "PRJSUBCODIGO"}}));
    elemento::acrescenta(d.elementos,
               {elemento::texto(QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    return QVariant(TipoOrcamentoSim(r.text(QStringLiteral("PA_CODIGO_FUNCAO"))));
                                }),
                elemento::texto(QStringLiteral("PA_NOME_PA"), QStringLiteral("PRJNOME")),
                // The object's valid characters; the name when fewer than 20 remain.
                elemento::texto(QStringLiteral("PA_DESCRICAO_PA"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    const QString descricao = RemoveCaracteresInvalidos(r.campo(QStringLiteral("PRJOBJETO")).left(255));
                                    return QVariant(descricao.size() < 20 ? r.text(QStringLiteral("PA_NOME_PA"))
                                                                          : descricao);
                                }),
                elemento::valor(QStringLiteral("PA_VALOR"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    const Currency dotacoes =
                                        Currency::fromVariant(r.origem()->value(QStringLiteral("VALOR_DOTACOES")));
                                    return QVariant::fromValue(
                                        dotacoes != Currency()
                                            ? dotacoes
                                            : Currency::fromVariant(r.origem()->value(QStringLiteral("VALOR_CREDITOS"))));
                                }),
                elemento::competencia(QStringLiteral("PA_COMPETENCIA"))});
    d.chaveIncremental = colunas(QStringLiteral("PA_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_FUNCAO",
                                                         "CODIGO_SUBFUNCAO", "CODIGO_PROGRAMA", "CODIGO_PA",
                                                         "NUMERO_PA"});
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(mensagem) != RecusaSim::Outra)
            return std::nullopt;
        const QString pa = TextoColunaSim(c, QStringLiteral("PA_CODIGO_PA")) + TextoColunaSim(c, QStringLiteral("PA_NUMERO_PA"));
        return AchadoSim{Erro, QStringLiteral("203-P-A"), QStringLiteral("P-A"), QString(), mensagem, pa, pa,
                         std::nullopt};
    };
    d.colunasSomatorio = {QStringLiteral("PA_VALOR")};
    return d;
}

// --- 201 ------------------------------------------------------------------

// The revenue code: ORC_DETALHE when it has the 15 characters of a detailed
// item, else the nature code.
QString codigoReceita(const RegistroSim &r)
{
    const QString detalhe = r.campo(QStringLiteral("ORC_DETALHE"));
    return detalhe.size() == 15 ? detalhe : r.campo(QStringLiteral("ORCNATUREZARECEITA"));
}

DescricaoRegistroSim descricaoRE201()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("201"), QStringLiteral("RE"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Orçamento Receita SIM");
    d.passo = QStringLiteral("4/8");
    d.divisorPasso = 0;
    d.tabela = QStringLiteral("SIM_RE201");
    d.colunaCompetencia = QStringLiteral("RE_COMPETENCIA");
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.origem = [](const SimContexto &ctx) {
        platform::Params p = mes(ctx);
        p.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
        return ConsultaSim{QStringLiteral("SELECT O.*, P.* FROM ORCAMENTORECEITA O "
                                          "JOIN PREVISAOFONTERECEITA P ON O.ORCCOD = P.PREORCAMENTORECEITA "
                                          "WHERE EXTRACT(MONTH FROM P.PREDATA) = :MES AND "
                                          "EXTRACT(YEAR FROM P.PREDATA) = :ANO AND P.PREVALOR = 0"),
                           p};
    };
    // Read back, so that the file holds the staged rows only: the code whole
    // in the line, split 12 + 3 in the history; the description cleaned in
    // the line only.
    d.elementos = elemento::cabecalho(QStringLiteral("RE"), QStringLiteral("201"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("RE_EXERCICIO")),
         elemento::texto(QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("ORCORGAO")),
         elemento::texto(QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("ORCUNIDADE")),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CODIGO_RUBRICA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(codigoReceita(r).left(12));
                                           })),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CD_RUBRICA_COM"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(codigoReceita(r).mid(12, 3));
                                           })),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(r.text(QStringLiteral("RE_CODIGO_RUBRICA"))
                                             + r.text(QStringLiteral("RE_CD_RUBRICA_COM")));
                         }),
         elemento::grupoFonte(QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("PREFONTERECURSO")),
         elemento::especificaFonte(QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("PREFONTERECURSO")),
         elemento::gravado(elemento::texto(QStringLiteral("RE_DESCRICAO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(r.campo(QStringLiteral("ORCNOME")).left(120));
                                           })),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(RemoveCaracteresInvalidos(r.text(QStringLiteral("RE_DESCRICAO"))));
                         }),
         elemento::fixo(QStringLiteral("RE_PREVISAO"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor),
         elemento::competencia(QStringLiteral("RE_COMPETENCIA")), elemento::envio()});
    // A row refused by a key is missing from the history and the file: a
    // warning with the database's text; any other refusal is an error.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        const QString natureza = o.text(QStringLiteral("ORCNATUREZARECEITA"));
        return AchadoSim{ClassificaRecusaSim(mensagem) == RecusaSim::Outra ? Erro : OcorrenciaAviso,
                         QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Receita Orçamentária"), QString(),
                         mensagem, natureza, natureza, std::nullopt};
    };
    return d;
}

// --- 204 ------------------------------------------------------------------

// Both selections of the month in one pass: the by-source allocations of the
// month's special and extraordinary credits ('C'), then the month's new
// sources without value ('F').
const QString selecaoEP = QStringLiteral(
    "SELECT CAST('C' AS VARCHAR(1)) AS ORIGEM_EP, D.CADTIPO AS CADTIPO, D.CADDOTACAO AS CADDOTACAO, "
    "T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, "
    "T.DOTCODPROJETO, T.DOTCODSUBPROJETO, T.DOTELEMENTO, P.DPFREDUZIDO, P.DPFCODFONTE, F.FONVINCULACAO, "
    "F.FONESPECIFICACAO "
    "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
    "JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
    "JOIN DOTACOESPORFONTE P ON T.DOTREDUZIDO = P.DPFREDUZIDO AND P.DPFCODFONTE = D.CADFONTERECURSO "
    "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD JOIN NATUREZADESPESA E ON E.NATCOD = P.DPFELEMENTO "
    "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X') AND "
    "EXTRACT(MONTH FROM P.DPFDATA) = :MES2 "
    "UNION ALL "
    "SELECT CAST('F' AS VARCHAR(1)), CAST(NULL AS VARCHAR(1)), CAST(NULL AS INTEGER), "
    "T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, "
    "T.DOTCODPROJETO, T.DOTCODSUBPROJETO, T.DOTELEMENTO, P.DPFREDUZIDO, P.DPFCODFONTE, F.FONVINCULACAO, "
    "F.FONESPECIFICACAO "
    "FROM DOTACOES T JOIN DOTACOESPORFONTE P ON T.DOTREDUZIDO = P.DPFREDUZIDO "
    "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD JOIN NATUREZADESPESA E ON E.NATCOD = P.DPFELEMENTO "
    "WHERE P.DPFVALOR = 0 AND EXTRACT(MONTH FROM P.DPFDATA) = :MES3");

bool doCredito(const RegistroSim &r)
{
    return r.campo(QStringLiteral("ORIGEM_EP")) == QLatin1String("C");
}

// The month's transfers of an appropriation debited from a source.
Currency somaTransferencias(ExecucaoRegistroSim &e, const QVariant &dotacao, const QString &fonte)
{
    const QVariantList &soma = e.procura(
        QStringLiteral("SELECT SUM(DFTVALOR) FROM DOTACOESFONTETRANSFERENCIA "
                       "WHERE DFTDOTACAO = :DOT AND EXTRACT(MONTH FROM DFTDATA) = :MES AND DFTFONTEDEBITO = :FONTE"),
        {{QStringLiteral("DOT"), dotacao},
         {QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()},
         {QStringLiteral("FONTE"), fonte}});
    return soma.isEmpty() ? Currency() : Currency::fromVariant(soma.first());
}

// A credit's row: the first such credit of its appropriation and source plus
// the month's transfers; a new source's: its transfers, when above 0.
QVariant valorEP(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    const QString fonte = r.campo(QStringLiteral("DPFCODFONTE"));
    if (!doCredito(r)) {
        const Currency transferido = somaTransferencias(e, r.origem()->value(QStringLiteral("DPFREDUZIDO")), fonte);
        return QVariant::fromValue(transferido > Currency() ? transferido : Currency());
    }
    const QVariant dotacao = r.origem()->value(QStringLiteral("CADDOTACAO"));
    const QVariantList &primeiro = e.procura(QStringLiteral("SELECT FIRST 1 D.CADVALOR ") + creditosEspeciaisDoMes
                                                 + condicaoCreditosEspeciais
                                                 + QStringLiteral(" AND D.CADDOTACAO = :DOT AND D.CADFONTERECURSO = :FONTE"),
                                             {{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()},
                                              {QStringLiteral("DOT"), dotacao},
                                              {QStringLiteral("FONTE"), fonte}});
    const Currency credito = primeiro.isEmpty() ? Currency() : Currency::fromVariant(primeiro.first());
    return QVariant::fromValue(credito + somaTransferencias(e, dotacao, fonte));
}

DescricaoRegistroSim descricaoEP204()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("204"), QStringLiteral("EP"), QStringLiteral("ORC"),
                 QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Elementos por Projetos e Atividade");
    d.passo = QStringLiteral("7/57");
    d.tabela = QStringLiteral("SIM_EP2004");
    d.colunaCompetencia = QStringLiteral("EP_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.origem = [](const SimContexto &ctx) {
        const int m = ctx.mesCompetencia().toInt();
        return ConsultaSim{selecaoEP,
                           {{QStringLiteral("MES"), m}, {QStringLiteral("MES2"), m}, {QStringLiteral("MES3"), m}}};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("EP"), QStringLiteral("204"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("EP_EXERCICIO")));
    elemento::acrescenta(d.elementos, textos(QStringLiteral("EP_"), {{"CODIGO_ORGAO", "DOTCODORGAO"},
                                                           {"CODIGO_UNIDADE", "DOTCODUNIDADE"},
                                                           {"CODIGO_FUNCAO", "DOTCODFUNCAO"},
                                                           {"CODIGO_SUBFUNCAO", "DOTCODSUBFUNCAO"},
                                                           {"CODIGO_PROGRAMA", "DOTCODPROGRAMA"},
                                                           {"CODIGO_PA", "DOTCODTIPO"},
                                                           {"NUMERO_PA", "DOTCODPROJETO"},
                                                           {"NUMERO_SUBPA", "DOTCODSUBPROJETO"},
                                                           {"ELEMENTO", "DOTELEMENTO"}}));
    elemento::acrescenta(d.elementos,
               {elemento::grupoFonte(QStringLiteral("EP_GRUPO_FONTE"), QStringLiteral("DPFCODFONTE")),
                elemento::especificaFonte(QStringLiteral("EP_ESPECIFICA_FONTE"), QStringLiteral("DPFCODFONTE")),
                elemento::valor(QStringLiteral("EP_VALOR"), valorEP),
                elemento::competencia(QStringLiteral("EP_COMPETENCIA")),
                elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"),
                                                  [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                                      return QVariant(doCredito(r) ? QStringLiteral("M")
                                                                                   : QStringLiteral("F"));
                                                  }))});
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Sent in any competence: a credit's row is looked up by FONVINCULACAO
        // and FONESPECIFICACAO of the source registry.
        const bool credito = doCredito(r);
        platform::Params chave;
        for (const char *c : {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_PA", "EP_NUMERO_PA", "EP_ELEMENTO"})
            chave.emplace_back(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
        chave.emplace_back(QStringLiteral("EP_GRUPO_FONTE"),
                           credito ? r.campo(QStringLiteral("FONVINCULACAO")) : r.text(QStringLiteral("EP_GRUPO_FONTE")));
        chave.emplace_back(QStringLiteral("EP_ESPECIFICA_FONTE"),
                           credito ? r.campo(QStringLiteral("FONESPECIFICACAO")) : r.text(QStringLiteral("EP_ESPECIFICA_FONTE")));
        if (e.existe(QStringLiteral("SIM_EP2004"), chave))
            return false;
        if (credito) {
            if (r.campo(QStringLiteral("CADTIPO")) == QLatin1String("E"))
                e.contexto().MarcaCreditoEspecial = QStringLiteral("X");
        } else if (r.money(QStringLiteral("EP_VALOR")) == Currency()) {
            const QString fonte = r.campo(QStringLiteral("DPFCODFONTE"));
            e.achado({Erro, QStringLiteral("Dotação"), QStringLiteral("Dotação p/ Fonte"), QString(),
                      QStringLiteral("Nova fonte em DOTAÇÃO sem movimentação do recurso"), fonte,
                      r.campo(QStringLiteral("DPFREDUZIDO")) + u'-' + fonte, std::nullopt});
        }
        return true;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        const QString elemento = TextoColunaSim(c, QStringLiteral("EP_ELEMENTO"));
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("204-Elementos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), elemento, elemento,
                             std::nullopt};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{Erro, QStringLiteral("204-Elementos"), QStringLiteral("Elementos"), QString(), mensagem,
                         elemento, elemento, std::nullopt};
    };
    // A detail code of the wrong length is logged on its file line and sent all the same.
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &) {
        const QString espec = r.text(QStringLiteral("EP_ESPECIFICA_FONTE"));
        if (e.contexto().anoCompetencia().toInt() > 2018 && espec.size() != 9)
            e.achado({Erro, QStringLiteral("204-Orçamento Despesa"), QStringLiteral("Orçamento Despesa"),
                      QStringLiteral("Fonte de Recurso"),
                      QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM"), espec,
                      espec + QStringLiteral(" - ") + r.text(QStringLiteral("EP_ELEMENTO")), e.linhas() + 1});
    };
    d.colunasSomatorio = {QStringLiteral("EP_VALOR")};
    return d;
}

}

QString TipoOrcamentoSim(const QString &funcao)
{
    return !funcao.isEmpty() && QStringLiteral("08 09 10").contains(funcao) ? QStringLiteral("S")
                                                                           : QStringLiteral("F");
}

const DescricaoRegistroSim &RegistroDespesaCategoriaDE202()
{
    static const DescricaoRegistroSim d = descricaoDE202();
    return d;
}

const DescricaoRegistroSim &RegistroProgramasPG205()
{
    static const DescricaoRegistroSim d = descricaoPG205();
    return d;
}

const DescricaoRegistroSim &RegistroProjetosAtividadesPA203()
{
    static const DescricaoRegistroSim d = descricaoPA203();
    return d;
}

const DescricaoRegistroSim &RegistroReceitaRE201()
{
    static const DescricaoRegistroSim d = descricaoRE201();
    return d;
}

const DescricaoRegistroSim &RegistroElementosEP204()
{
    static const DescricaoRegistroSim d = descricaoEP204();
    return d;
}

// --- The history's lines ---------------------------------------------------------

DescricaoRegistroSim HistoricoReceitaRE201(const QString &anoCompetencia)
{
    using F = FormaLinhaSim;
    if (anoCompetencia < QLatin1String("2015"))
        return ReescritaSim(RegistroReceitaRE201(), InicioLinhaSim::Codigo,
                            elemento::lidos({{"RE_CODIGO_MUNICIPIO", F::Texto},
                                             {"RE_EXERCICIO", F::Bruto},
                                             {"RE_CODIGO_ORGAO", F::Texto},
                                             {"RE_CODIGO_UNIDADE", F::Texto},
                                             {"RE_CODIGO_RUBRICA", F::Texto},
                                             {"RE_DESCRICAO", F::Texto},
                                             {"RE_PREVISAO", F::Valor}}));
    return ReescritaSim(RegistroReceitaRE201(), InicioLinhaSim::Nada,
                        elemento::lidos({{"RE_TIPO_DOCUMENTO", F::Texto},
                                         {"RE_CODIGO_MUNICIPIO", F::Texto},
                                         {"RE_EXERCICIO", F::Bruto},
                                         {"RE_CODIGO_ORGAO", F::Texto},
                                         {"RE_CODIGO_UNIDADE", F::Texto},
                                         {"RE_CODIGO_RUBRICA", F::TextoComplemento},
                                         {"RE_GRUPO_FONTE", F::Texto},
                                         {"RE_ESPECIFICA_FONTE", F::Texto},
                                         {"RE_DESCRICAO", F::Texto},
                                         {"RE_PREVISAO", F::Valor}}));
}

DescricaoRegistroSim HistoricoDespesaCategoriaDE202()
{
    using F = FormaLinhaSim;
    std::vector<ElementoSim> layout{elemento::linha(F::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return QVariant(e.contexto().anoCompetencia() + QStringLiteral("00"));
    })};
    elemento::acrescenta(layout, elemento::lidos({{"DE_CODIGO_ORGAO", F::Texto},
                                                  {"DE_CODIGO_UNIDADE", F::Texto},
                                                  {"DE_CLASSIFICACAO", F::Texto},
                                                  {"DE_ELEMENTO", F::Texto},
                                                  {"DE_FIXADO", F::CentavosPositivos}}));
    return ReescritaSim(RegistroDespesaCategoriaDE202(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoProgramasPG205()
{
    using F = FormaLinhaSim;
    return ReescritaSim(RegistroProgramasPG205(), InicioLinhaSim::Codigo,
                        elemento::lidos({{"PG_CODIGO_MUNICIPIO", F::Texto},
                                         {"PG_EXERCICIO", F::Bruto},
                                         {"PG_CODIGO", F::Texto},
                                         {"PG_NOME", F::Texto}}));
}

DescricaoRegistroSim HistoricoProjetosAtividadesPA203()
{
    using F = FormaLinhaSim;
    return ReescritaSim(RegistroProjetosAtividadesPA203(), InicioLinhaSim::Codigo,
                        elemento::lidos({{"PA_CODIGO_MUNICIPIO", F::Texto},
                                         {"PA_EXERCICIO", F::Bruto},
                                         {"PA_CODIGO_ORGAO", F::Texto},
                                         {"PA_CODIGO_UNIDADE", F::Texto},
                                         {"PA_CODIGO_FUNCAO", F::Texto},
                                         {"PA_CODIGO_SUBFUNCAO", F::Texto},
                                         {"PA_CODIGO_PROGRAMA", F::Texto},
                                         {"PA_CODIGO_PA", F::Texto},
                                         {"PA_NUMERO_PA", F::Texto},
                                         {"PA_NUMERO_SUBPA", F::Texto},
                                         {"PA_CODIGO_TIPO_ORCAMENTO", F::Texto},
                                         {"PA_NOME_PA", F::Limpo},
                                         {"PA_DESCRICAO_PA", F::Texto},
                                         {"PA_VALOR", F::Centavos}}));
}

DescricaoRegistroSim HistoricoElementosEP204(int exercicio)
{
    using F = FormaLinhaSim;
    const auto projeto = elemento::lidos({{"EP_EXERCICIO", F::Bruto},
                                          {"EP_CODIGO_ORGAO", F::Texto},
                                          {"EP_CODIGO_UNIDADE", F::Texto},
                                          {"EP_CODIGO_FUNCAO", F::Texto},
                                          {"EP_CODIGO_SUBFUNCAO", F::Texto},
                                          {"EP_CODIGO_PROGRAMA", F::Texto},
                                          {"EP_CODIGO_PA", F::Texto},
                                          {"EP_NUMERO_PA", F::Texto},
                                          {"EP_NUMERO_SUBPA", F::Texto},
                                          {"EP_ELEMENTO", F::Texto}});
    std::vector<ElementoSim> layout;
    if (exercicio < 2015) {
        layout = elemento::lidos({{"EP_CODIGO_MUNICIPIO", F::Texto}});
        elemento::acrescenta(layout, projeto);
        elemento::acrescenta(layout, elemento::lidos({{"EP_VALOR", F::Centavos}}));
        return ReescritaSim(RegistroElementosEP204(), InicioLinhaSim::Codigo, std::move(layout));
    }
    layout = projeto;
    elemento::acrescenta(layout, elemento::lidos({{"EP_GRUPO_FONTE", F::Texto},
                                                  {"EP_ESPECIFICA_FONTE", F::Texto},
                                                  {"EP_VALOR", F::Valor}}));
    return ReescritaSim(RegistroElementosEP204(), InicioLinhaSim::Municipio, std::move(layout));
}

void DE202Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroDespesaCategoriaDE202(), ctx, db); }
void PG205Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroProgramasPG205(), ctx, db); }
void PA203Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroProjetosAtividadesPA203(), ctx, db); }
void RE2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroReceitaRE201(), ctx, db); }
void EP2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroElementosEP204(), ctx, db); }

void RegistraEscritoresOrcamento(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("DE202"), DE202Click);
    registro.registra(QStringLiteral("PG205"), PG205Click);
    registro.registra(QStringLiteral("PA203"), PA203Click);
    registro.registra(QStringLiteral("RE2015"), RE2015Click);
    registro.registra(QStringLiteral("EP2015"), EP2015Click);
}
