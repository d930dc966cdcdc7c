#include "SimOrcamento.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimFonteRecurso.h"
#include "sim/core/SimRotinas.h"

namespace {

const QString Erro = OcorrenciaErro;

QString exercicioSim(const SimContexto &ctx)
{
    return ctx.anoCompetencia() + QStringLiteral("00");
}

QVariant dinheiro(const Currency &valor)
{
    return QVariant::fromValue(valor);
}

platform::Params mes(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
}

// The month's special and extraordinary credit details (DE202, EP2015).
const QString creditosEspeciaisDoMes = QStringLiteral(
    "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
    "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X')");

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
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT D.* ") + creditosEspeciaisDoMes, mes(ctx)};
    };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        ctx.LinhaSim = 100 + sequencia;
        auto dot = e.banco().query(QStringLiteral("SELECT T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTELEMENTO, E.NATNOME "
                                                  "FROM DOTACOES T JOIN NATUREZADESPESA E ON T.DOTELEMENTO = E.NATCOD "
                                                  "WHERE T.DOTREDUZIDO = :DOT"));
        dot.bind(QStringLiteral("DOT"), o.value(QStringLiteral("CADDOTACAO"))).exec();
        if (!dot.next())
            return std::nullopt;
        const QString orgao = dot.text(QStringLiteral("DOTCODORGAO"));
        const QString unidade = dot.text(QStringLiteral("DOTCODUNIDADE"));
        const QString elemento = dot.text(QStringLiteral("DOTELEMENTO"));
        const Currency valor = o.money(QStringLiteral("CADVALOR"));
        const platform::Params chave{{QStringLiteral("ORGAO"), orgao},
                                     {QStringLiteral("UNIDADE"), unidade},
                                     {QStringLiteral("ELEMENTO"), elemento}};
        const QString condicao = QStringLiteral("DE_CODIGO_ORGAO IS NOT DISTINCT FROM :ORGAO AND DE_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND "
                                                "DE_CLASSIFICACAO IS NOT DISTINCT FROM :ELEMENTO");
        if (e.banco().exists(QStringLiteral("SELECT 1 FROM SIM_DE202 WHERE ") + condicao, chave)) {
            // Only a key first created in this competence gathers the month's credits.
            platform::Params p = chave;
            p.emplace_back(QStringLiteral("VALOR"), dinheiro(valor));
            p.emplace_back(QStringLiteral("COMPETENCIA"), ctx.Competencia);
            e.banco().exec(QStringLiteral("UPDATE SIM_DE202 SET DE_FIXADO = DE_FIXADO + :VALOR WHERE ") + condicao
                               + QStringLiteral(" AND DE_COMPETENCIA = :COMPETENCIA"),
                           p);
            return std::nullopt;
        }
        return ColunasSim{{QStringLiteral("DE_TIPO_DOCUMENTO"), QStringLiteral("202")},
                          {QStringLiteral("DE_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                          {QStringLiteral("DE_EXERCICIO"), exercicioSim(ctx)},
                          {QStringLiteral("DE_CODIGO_ORGAO"), orgao},
                          {QStringLiteral("DE_CODIGO_UNIDADE"), unidade},
                          {QStringLiteral("DE_CLASSIFICACAO"), elemento},
                          {QStringLiteral("DE_ELEMENTO"), dot.text(QStringLiteral("NATNOME"))},
                          {QStringLiteral("DE_FIXADO"), dinheiro(valor)},
                          {QStringLiteral("DE_COMPETENCIA"), ctx.Competencia}};
    };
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
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("DE_EXERCICIO")));
        for (const char *c : {"DE_CODIGO_ORGAO", "DE_CODIGO_UNIDADE", "DE_CLASSIFICACAO", "DE_ELEMENTO"})
            l.texto(r.text(QString::fromLatin1(c)));
        l.valor(r.money(QStringLiteral("DE_FIXADO")));
    };
    d.valor = [](const RegistroSim &r) { return r.money(QStringLiteral("DE_FIXADO")); };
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
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        ctx.LinhaSim = 100 + sequencia;
        const QString codigo = o.text(QStringLiteral("PROCODIGO"));
        if (e.banco().exists(QStringLiteral("SELECT 1 FROM SIM_PG205 WHERE PG_CODIGO = :CODIGO"),
                             {{QStringLiteral("CODIGO"), codigo}}))
            return std::nullopt;
        // A programme that no run or budget submission has sent yet.
        if (ctx.GeracaoIniciada == 0)
            platform::silentAbort();
        return ColunasSim{{QStringLiteral("PG_TIPO_DOCUMENTO"), QStringLiteral("205")},
                          {QStringLiteral("PG_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                          {QStringLiteral("PG_EXERCICIO"), exercicioSim(ctx)},
                          {QStringLiteral("PG_CODIGO"), codigo},
                          {QStringLiteral("PG_NOME"), o.text(QStringLiteral("PRONOME"))},
                          {QStringLiteral("PG_COMPETENCIA"), ctx.Competencia}};
    };
    d.gravado = [](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &) {
        LinhaRegistroSim l = e.arquivo().novaLinha();
        l.bruto(exercicioSim(e.contexto()))
            .texto(o.text(QStringLiteral("PROCODIGO")))
            .texto(o.text(QStringLiteral("PRONOME")));
        e.arquivo().adiciona(l);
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
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT * FROM PROJETOSATIVIDADES "
                                          "WHERE EXTRACT(MONTH FROM PRJDATAABERTURA) = :MES"),
                           mes(ctx)};
    };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        ctx.LinhaSim = 100 + sequencia;
        const auto campo = [&](const char *nome) { return o.text(QString::fromLatin1(nome)); };
        const platform::Params chave{
            {QStringLiteral("ORGAO"), campo("PRJORGAO")},       {QStringLiteral("UNIDADE"), campo("PRJUNIDADE")},
            {QStringLiteral("FUNCAO"), campo("PRJFUNCAO")},     {QStringLiteral("SUBFUNCAO"), campo("PRJSUBFUNCAO")},
            {QStringLiteral("PROGRAMA"), campo("PRJPROGRAMA")}, {QStringLiteral("TIPO"), campo("PRJTIPO")},
            {QStringLiteral("CODIGO"), campo("PRJCODIGO")}};
        if (e.banco().exists(QStringLiteral("SELECT 1 FROM SIM_PA203 WHERE PA_CODIGO_ORGAO IS NOT DISTINCT FROM :ORGAO AND "
                                            "PA_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND PA_CODIGO_FUNCAO IS NOT DISTINCT FROM :FUNCAO AND "
                                            "PA_CODIGO_SUBFUNCAO IS NOT DISTINCT FROM :SUBFUNCAO AND PA_CODIGO_PROGRAMA IS NOT DISTINCT FROM :PROGRAMA "
                                            "AND PA_CODIGO_PA IS NOT DISTINCT FROM :TIPO AND PA_NUMERO_PA IS NOT DISTINCT FROM :CODIGO"),
                             chave))
            return std::nullopt;

        auto soma = [&](const QString &sql, const platform::Params &p) {
            auto q = e.banco().query(sql);
            q.bind(p).exec();
            return q.next() ? q.money(QStringLiteral("TOTAL")) : Currency();
        };
        Currency valor = soma(QStringLiteral("SELECT SUM(DOTVALOR) AS TOTAL FROM DOTACOES WHERE DOTNUMIDENT = :ID"),
                              {{QStringLiteral("ID"), o.value(QStringLiteral("PRJNUMIDENT"))}});
        if (valor == Currency()) {
            // No allocation included yet: the project came by special or extraordinary credits.
            valor = soma(QStringLiteral("SELECT SUM(D.CADVALOR) AS TOTAL FROM DOTACOES T "
                                        "JOIN CREDITOADICIONALDETALHE D ON T.DOTREDUZIDO = D.CADDOTACAO "
                                        "WHERE T.DOTCODORGAO = :ORGAO AND T.DOTCODUNIDADE = :UNIDADE AND "
                                        "T.DOTCODTIPO = :TIPO AND T.DOTCODPROJETO = :CODIGO AND "
                                        "D.CADTIPO IN ('X', 'E')"),
                         {{QStringLiteral("ORGAO"), campo("PRJORGAO")},
                          {QStringLiteral("UNIDADE"), campo("PRJUNIDADE")},
                          {QStringLiteral("TIPO"), campo("PRJTIPO")},
                          {QStringLiteral("CODIGO"), campo("PRJCODIGO")}});
        }
        QString descricao = RemoveCaracteresInvalidos(campo("PRJOBJETO").left(255));
        if (descricao.size() < 20)
            descricao = campo("PRJNOME");
        return ColunasSim{{QStringLiteral("PA_TIPO_DOCUMENTO"), QStringLiteral("203")},
                          {QStringLiteral("PA_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                          {QStringLiteral("PA_EXERCICIO"), exercicioSim(ctx)},
                          {QStringLiteral("PA_CODIGO_ORGAO"), campo("PRJORGAO")},
                          {QStringLiteral("PA_CODIGO_UNIDADE"), campo("PRJUNIDADE")},
                          {QStringLiteral("PA_CODIGO_FUNCAO"), campo("PRJFUNCAO")},
                          {QStringLiteral("PA_CODIGO_SUBFUNCAO"), campo("PRJSUBFUNCAO")},
                          {QStringLiteral("PA_CODIGO_PROGRAMA"), campo("PRJPROGRAMA")},
                          {QStringLiteral("PA_CODIGO_PA"), campo("PRJTIPO")},
                          {QStringLiteral("PA_NUMERO_PA"), campo("PRJCODIGO")},
                          {QStringLiteral("PA_NUMERO_SUBPA"), campo("PRJSUBCODIGO")},
                          {QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"), TipoOrcamentoSim(campo("PRJFUNCAO"))},
                          {QStringLiteral("PA_NOME_PA"), campo("PRJNOME")},
                          {QStringLiteral("PA_DESCRICAO_PA"), descricao},
                          {QStringLiteral("PA_VALOR"), dinheiro(valor)},
                          {QStringLiteral("PA_COMPETENCIA"), ctx.Competencia}};
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(mensagem) != RecusaSim::Outra)
            return std::nullopt;
        const QString pa = o.text(QStringLiteral("PRJTIPO")) + o.text(QStringLiteral("PRJCODIGO"));
        return AchadoSim{Erro, QStringLiteral("203-P-A"), QStringLiteral("P-A"), QString(), mensagem, pa, pa,
                         std::nullopt};
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("PA_EXERCICIO")));
        for (const char *c : {"PA_CODIGO_ORGAO", "PA_CODIGO_UNIDADE", "PA_CODIGO_FUNCAO", "PA_CODIGO_SUBFUNCAO",
                              "PA_CODIGO_PROGRAMA", "PA_CODIGO_PA", "PA_NUMERO_PA", "PA_NUMERO_SUBPA",
                              "PA_CODIGO_TIPO_ORCAMENTO", "PA_NOME_PA", "PA_DESCRICAO_PA"})
            l.texto(r.text(QString::fromLatin1(c)));
        l.valor(r.money(QStringLiteral("PA_VALOR")));
    };
    d.valor = [](const RegistroSim &r) { return r.money(QStringLiteral("PA_VALOR")); };
    return d;
}

// --- 201 ------------------------------------------------------------------

// The revenue code: ORC_DETALHE when it has the 15 characters of a detailed
// item, else the nature code.
QString codigoReceita(const platform::Query &o)
{
    const QString detalhe = o.text(QStringLiteral("ORC_DETALHE"));
    return detalhe.size() == 15 ? detalhe : o.text(QStringLiteral("ORCNATUREZARECEITA"));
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
    d.origem = [](const SimContexto &ctx) {
        platform::Params p = mes(ctx);
        p.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
        return ConsultaSim{QStringLiteral("SELECT O.*, P.* FROM ORCAMENTORECEITA O "
                                          "JOIN PREVISAOFONTERECEITA P ON O.ORCCOD = P.PREORCAMENTORECEITA "
                                          "WHERE EXTRACT(MONTH FROM P.PREDATA) = :MES AND "
                                          "EXTRACT(YEAR FROM P.PREDATA) = :ANO AND P.PREVALOR = 0"),
                           p};
    };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        ctx.LinhaSim = 100 + sequencia;
        const FonteSim fonte = FonteSimDe(ctx, e.banco(), o.text(QStringLiteral("PREFONTERECURSO")));
        const QString codigo = codigoReceita(o);
        return ColunasSim{{QStringLiteral("RE_TIPO_DOCUMENTO"), QStringLiteral("201")},
                          {QStringLiteral("RE_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                          {QStringLiteral("RE_EXERCICIO"), exercicioSim(ctx)},
                          {QStringLiteral("RE_CODIGO_ORGAO"), o.text(QStringLiteral("ORCORGAO"))},
                          {QStringLiteral("RE_CODIGO_UNIDADE"), o.text(QStringLiteral("ORCUNIDADE"))},
                          {QStringLiteral("RE_CODIGO_RUBRICA"), codigo.left(12)},
                          {QStringLiteral("RE_CD_RUBRICA_COM"), codigo.mid(12, 3)},
                          {QStringLiteral("RE_GRUPO_FONTE"), fonte.grupo},
                          {QStringLiteral("RE_ESPECIFICA_FONTE"), fonte.especificacao},
                          {QStringLiteral("RE_DESCRICAO"), o.text(QStringLiteral("ORCNOME")).left(120)},
                          {QStringLiteral("RE_PREVISAO"), dinheiro(Currency())},
                          {QStringLiteral("RE_COMPETENCIA"), ctx.Competencia},
                          {QStringLiteral("TPENVIO"), QStringLiteral("M")}};
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(mensagem) != RecusaSim::Outra)
            return std::nullopt;
        const QString natureza = o.text(QStringLiteral("ORCNATUREZARECEITA"));
        return AchadoSim{Erro, QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Receita Orçamentária"),
                         QString(), mensagem, natureza, natureza, std::nullopt};
    };
    // The line of a staged row only, so that the file and the history agree.
    d.gravado = [](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c) {
        LinhaRegistroSim l = e.arquivo().novaLinha();
        l.bruto(exercicioSim(e.contexto()))
            .texto(o.text(QStringLiteral("ORCORGAO")))
            .texto(o.text(QStringLiteral("ORCUNIDADE")))
            .texto(codigoReceita(o))
            .texto(TextoColunaSim(c, QStringLiteral("RE_GRUPO_FONTE")))
            .texto(TextoColunaSim(c, QStringLiteral("RE_ESPECIFICA_FONTE")))
            .texto(RemoveCaracteresInvalidos(o.text(QStringLiteral("ORCNOME"))).left(120))
            .valor(Currency());
        e.arquivo().adiciona(l);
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

Currency somaTransferencias(ExecucaoRegistroSim &e, const QVariant &dotacao, const QString &fonte)
{
    auto q = e.banco().query(QStringLiteral("SELECT SUM(DFTVALOR) AS TOTAL FROM DOTACOESFONTETRANSFERENCIA "
                                            "WHERE DFTDOTACAO = :DOT AND EXTRACT(MONTH FROM DFTDATA) = :MES AND "
                                            "DFTFONTEDEBITO = :FONTE"));
    q.bind(QStringLiteral("DOT"), dotacao)
        .bind(QStringLiteral("MES"), e.contexto().mesCompetencia().toInt())
        .bind(QStringLiteral("FONTE"), fonte)
        .exec();
    return q.next() ? q.money(QStringLiteral("TOTAL")) : Currency();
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
    d.origem = [](const SimContexto &ctx) {
        const int m = ctx.mesCompetencia().toInt();
        return ConsultaSim{selecaoEP,
                           {{QStringLiteral("MES"), m}, {QStringLiteral("MES2"), m}, {QStringLiteral("MES3"), m}}};
    };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        ctx.LinhaSim = 100 + sequencia;
        const auto campo = [&](const char *nome) { return o.text(QString::fromLatin1(nome)); };
        const bool doCredito = campo("ORIGEM_EP") == QLatin1String("C");
        const QString codFonte = campo("DPFCODFONTE");
        const FonteSim fonte = FonteSimDe(ctx, e.banco(), codFonte);
        // A credit's row is looked up by FONVINCULACAO and FONESPECIFICACAO of the source registry.
        const QString grupoBusca = doCredito ? campo("FONVINCULACAO") : fonte.grupo;
        const QString especBusca = doCredito ? campo("FONESPECIFICACAO") : fonte.especificacao;
        if (e.banco().exists(QStringLiteral("SELECT 1 FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO IS NOT DISTINCT FROM :ORGAO AND "
                                            "EP_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND EP_CODIGO_PA IS NOT DISTINCT FROM :TIPO AND "
                                            "EP_NUMERO_PA IS NOT DISTINCT FROM :PROJETO AND EP_ELEMENTO IS NOT DISTINCT FROM :ELEMENTO AND "
                                            "EP_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO AND EP_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPEC"),
                             {{QStringLiteral("ORGAO"), campo("DOTCODORGAO")},
                              {QStringLiteral("UNIDADE"), campo("DOTCODUNIDADE")},
                              {QStringLiteral("TIPO"), campo("DOTCODTIPO")},
                              {QStringLiteral("PROJETO"), campo("DOTCODPROJETO")},
                              {QStringLiteral("ELEMENTO"), campo("DOTELEMENTO")},
                              {QStringLiteral("GRUPO"), grupoBusca},
                              {QStringLiteral("ESPEC"), especBusca}}))
            return std::nullopt;

        Currency valor;
        QString envio;
        if (doCredito) {
            if (campo("CADTIPO") == QLatin1String("E"))
                ctx.MarcaCreditoEspecial = QStringLiteral("X");
            auto primeiro = e.banco().query(QStringLiteral("SELECT FIRST 1 D.CADVALOR ") + creditosEspeciaisDoMes
                                            + QStringLiteral(" AND D.CADDOTACAO = :DOT AND D.CADFONTERECURSO = :FONTE"));
            primeiro.bind(QStringLiteral("MES"), ctx.mesCompetencia().toInt())
                .bind(QStringLiteral("DOT"), o.value(QStringLiteral("CADDOTACAO")))
                .bind(QStringLiteral("FONTE"), codFonte)
                .exec();
            if (primeiro.next())
                valor = primeiro.money(QStringLiteral("CADVALOR"));
            valor += somaTransferencias(e, o.value(QStringLiteral("CADDOTACAO")), codFonte);
            envio = QStringLiteral("M");
        } else {
            const Currency transferido = somaTransferencias(e, o.value(QStringLiteral("DPFREDUZIDO")), codFonte);
            if (transferido > Currency())
                valor = transferido;
            else
                e.achado({Erro, QStringLiteral("Dotação"), QStringLiteral("Dotação p/ Fonte"), QString(),
                          QStringLiteral("Nova fonte em DOTAÇÃO sem movimentação do recurso"), codFonte,
                          campo("DPFREDUZIDO") + u'-' + codFonte, std::nullopt});
            envio = QStringLiteral("F");
        }
        return ColunasSim{{QStringLiteral("EP_TIPO_DOCUMENTO"), QStringLiteral("204")},
                          {QStringLiteral("EP_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                          {QStringLiteral("EP_EXERCICIO"), exercicioSim(ctx)},
                          {QStringLiteral("EP_CODIGO_ORGAO"), campo("DOTCODORGAO")},
                          {QStringLiteral("EP_CODIGO_UNIDADE"), campo("DOTCODUNIDADE")},
                          {QStringLiteral("EP_CODIGO_FUNCAO"), campo("DOTCODFUNCAO")},
                          {QStringLiteral("EP_CODIGO_SUBFUNCAO"), campo("DOTCODSUBFUNCAO")},
                          {QStringLiteral("EP_CODIGO_PROGRAMA"), campo("DOTCODPROGRAMA")},
                          {QStringLiteral("EP_CODIGO_PA"), campo("DOTCODTIPO")},
                          {QStringLiteral("EP_NUMERO_PA"), campo("DOTCODPROJETO")},
                          {QStringLiteral("EP_NUMERO_SUBPA"), campo("DOTCODSUBPROJETO")},
                          {QStringLiteral("EP_ELEMENTO"), campo("DOTELEMENTO")},
                          {QStringLiteral("EP_GRUPO_FONTE"), fonte.grupo},
                          {QStringLiteral("EP_ESPECIFICA_FONTE"), fonte.especificacao},
                          {QStringLiteral("EP_VALOR"), dinheiro(valor)},
                          {QStringLiteral("EP_COMPETENCIA"), ctx.Competencia},
                          {QStringLiteral("TPENVIO"), envio}};
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        const QString elemento = o.text(QStringLiteral("DOTELEMENTO"));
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
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("EP_EXERCICIO")));
        for (const char *c : {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_FUNCAO", "EP_CODIGO_SUBFUNCAO",
                              "EP_CODIGO_PROGRAMA", "EP_CODIGO_PA", "EP_NUMERO_PA", "EP_NUMERO_SUBPA",
                              "EP_ELEMENTO", "EP_GRUPO_FONTE", "EP_ESPECIFICA_FONTE"})
            l.texto(r.text(QString::fromLatin1(c)));
        l.valor(r.money(QStringLiteral("EP_VALOR")));
        const QString espec = r.text(QStringLiteral("EP_ESPECIFICA_FONTE"));
        if (e.contexto().anoCompetencia().toInt() > 2018 && espec.size() != 9)
            e.achado({Erro, QStringLiteral("204-Orçamento Despesa"), QStringLiteral("Orçamento Despesa"),
                      QStringLiteral("Fonte de Recurso"),
                      QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM"), espec,
                      espec + QStringLiteral(" - ") + r.text(QStringLiteral("EP_ELEMENTO")), e.linhas() + 1});
    };
    d.valor = [](const RegistroSim &r) { return r.money(QStringLiteral("EP_VALOR")); };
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
