#include "SimCreditos.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimFonteRecurso.h"

#include <QDate>

namespace {

const QString Erro = OcorrenciaErro;

QString exercicioSim(const SimContexto &ctx)
{
    return ctx.anoCompetencia() + QStringLiteral("00");
}

int dataInteira(const QVariant &data)
{
    const QDate d = data.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toInt() : 0;
}

QString texto(const ColunasSim &colunas, const QString &nome)
{
    for (const auto &c : colunas)
        if (c.first == nome)
            return c.second.toString();
    return {};
}

const char *const colunasDotacao[] = {"DOTCODORGAO",   "DOTCODUNIDADE", "DOTCODFUNCAO",
                                      "DOTCODSUBFUNCAO", "DOTCODPROGRAMA", "DOTCODTIPO",
                                      "DOTCODPROJETO", "DOTCODSUBPROJETO", "DOTELEMENTO"};
const char *const sufixosLinha[] = {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CODIGO_FUNCAO",
                                    "_CODIGO_SUBFUCAO", "_CODIGO_PROGRAMA", "_CODIGO_PA",
                                    "_NUMERO_PA", "_NUMERO_SUBPA", "_ELEMENTO"};

// The budget line of an appropriation under the kind's column names; empty
// values when it has no row.
struct LinhaOrcamentaria {
    QStringList valores;   // in the order of colunasDotacao
    QString reduzido;
    QString orgao() const { return valores[0]; }
    QString unidade() const { return valores[1]; }
};

LinhaOrcamentaria linhaOrcamentaria(platform::Database &db, const QVariant &dotacao)
{
    auto q = db.query(QStringLiteral("SELECT * FROM DOTACOES WHERE DOTREDUZIDO = :DOT"));
    q.bind(QStringLiteral("DOT"), dotacao).exec();
    const bool tem = q.next();
    LinhaOrcamentaria l;
    for (const char *c : colunasDotacao)
        l.valores << (tem ? q.text(QString::fromLatin1(c)) : QString());
    l.reduzido = tem ? q.text(QStringLiteral("DOTREDUZIDO")) : QString();
    return l;
}

LinhaOrcamentaria linhaDaOrigem(const platform::Query &o)
{
    LinhaOrcamentaria l;
    for (const char *c : colunasDotacao)
        l.valores << o.text(QString::fromLatin1(c));
    l.reduzido = o.text(QStringLiteral("DOTREDUZIDO"));
    return l;
}

void colunasDaLinha(ColunasSim &c, const QString &p, const LinhaOrcamentaria &l)
{
    for (int i = 0; i < 9; ++i)
        c.emplace_back(p + QString::fromLatin1(sufixosLinha[i]), l.valores[i]);
}

void linhaOrcamentariaNaLinha(const RegistroSim &r, const QString &p, LinhaRegistroSim &linha)
{
    for (const char *s : sufixosLinha)
        linha.texto(r.text(p + QString::fromLatin1(s)));
}

// The decree lines of the month of the given types, decrees not marked 2 in CRASIM.
ConsultaSim detalhesDoMes(const SimContexto &ctx, const QString &tipos)
{
    return {QStringLiteral("SELECT D.*, N.CRADATADECRETO, N.CRALEI, N.CRANUMERODECRETO "
                           "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
                           "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN (")
                + tipos + QStringLiteral(") AND (N.CRASIM <> 2 OR N.CRASIM IS NULL)"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

QString referencia(const SimContexto &ctx)
{
    return ctx.anoCompetencia() + ctx.mesCompetencia();
}

// --- 701 ------------------------------------------------------------------

Currency quatroValores(const RegistroSim &r)
{
    return r.money(QStringLiteral("CA_VALOR_SUPERAVITE")) + r.money(QStringLiteral("CA_VALOR_EXCESSO"))
        + r.money(QStringLiteral("CA_VALOR_OPE_FINAN")) + r.money(QStringLiteral("CA_VALOR_ANULACAO"));
}

DescricaoRegistroSim::Total totalCA(const char *ordem, std::function<Currency(const RegistroSim &)> valor)
{
    return {QStringLiteral("C"), QString::fromUtf8(ordem), std::move(valor), true};
}

std::function<Currency(const RegistroSim &)> quatroValoresDoTipo(const char *tipo)
{
    return [tipo](const RegistroSim &r) {
        return r.text(QStringLiteral("CA_TIPO_CREDITO")) == QLatin1String(tipo) ? quatroValores(r) : Currency();
    };
}

std::function<Currency(const RegistroSim &)> coluna(const char *nome)
{
    return [nome](const RegistroSim &r) { return r.money(QString::fromLatin1(nome)); };
}

DescricaoRegistroSim descricaoCA701()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("701"), QStringLiteral("CA"), QStringLiteral("CRD"),
                 QStringLiteral("ABERTURA DE CRÉDITOS ADICONAIS"), QStringLiteral("C"), QStringLiteral("1  Total")};
    d.titulo = QStringLiteral("Abertura de Créditos Adicionais");
    d.passo = QStringLiteral("38/57");
    d.tabela = QStringLiteral("SIM_CA701");
    d.colunaCompetencia = QStringLiteral("CA_COMPETENCIA");
    d.origem = [](const SimContexto &ctx) { return detalhesDoMes(ctx, QStringLiteral("'E', 'X', 'S'")); };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        const QString fonteRecurso = o.text(QStringLiteral("CADFONTERECURSO"));
        if (fonteRecurso.isEmpty())
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Abertura de Crádito"),
                      QStringLiteral("Fonte de recurso"), QStringLiteral("Fonte de Recurso Ausente"), QString(),
                      o.text(QStringLiteral("CADCOD")), sequencia});
        const LinhaOrcamentaria dot = linhaOrcamentaria(e.banco(), o.value(QStringLiteral("CADDOTACAO")));
        const FonteSim fonte = FonteSimDe(ctx, e.banco(), fonteRecurso);
        if (fonte.grupo.isEmpty())
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Fontes de Recusso "),
                      QStringLiteral("Grupo Fonte"), QStringLiteral("Grupo de Fonte Ausente"), QString(), dot.reduzido,
                      sequencia});
        if (fonte.especificacao.isEmpty())
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Fontes de Recusso "),
                      QStringLiteral("Especificaçao Fonte"), QStringLiteral("Especificação de Fonte Ausente"),
                      QString(), dot.reduzido, sequencia});

        auto lei = e.banco().query(QStringLiteral("SELECT LEINUMERO FROM LEIMUNICIPAL WHERE LEICOD = :LEI"));
        lei.bind(QStringLiteral("LEI"), o.value(QStringLiteral("CRALEI"))).exec();
        const QString numeroLei = lei.next() ? lei.text(QStringLiteral("LEINUMERO")) : QString();

        ColunasSim c{{QStringLiteral("CA_TIPO_DOCUMENTO"), QStringLiteral("701")},
                     {QStringLiteral("CA_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                     {QStringLiteral("CA_EXERCICIO"), exercicioSim(ctx)},
                     {QStringLiteral("CA_DATA_ABERTURA"), dataInteira(o.value(QStringLiteral("CRADATADECRETO")))},
                     {QStringLiteral("CA_SEQ_DIA_ABERTURA"), sequencia + (ctx.TipoEntidadeSim == 2 ? 6000 : 0)}};
        colunasDaLinha(c, QStringLiteral("CA"), dot);
        const auto valor = [&](const char *nome) { return QVariant::fromValue(o.money(QString::fromLatin1(nome))); };
        c.insert(c.end(), {{QStringLiteral("CA_DATA_REFERENCIA"), referencia(ctx)},
                           {QStringLiteral("CA_NUMERO_LEI"), numeroLei},
                           {QStringLiteral("CA_NUMERO_DECRETO"), o.text(QStringLiteral("CRANUMERODECRETO"))},
                           {QStringLiteral("CA_TIPO_CREDITO"), TipoCreditoSim(o.text(QStringLiteral("CADTIPO")))},
                           {QStringLiteral("CA_FONTE"), o.text(QStringLiteral("CADFONTE"))},
                           {QStringLiteral("CA_VALOR_SUPERAVITE"), valor("CADSUPERAVIT")},
                           {QStringLiteral("CA_VALOR_EXCESSO"), valor("CADEXCESSO")},
                           {QStringLiteral("CA_VALOR_OPE_FINAN"), valor("CADCREDITO")},
                           {QStringLiteral("CA_VALOR_ANULACAO"), valor("CADANULACAO")},
                           {QStringLiteral("CA_COMPETENCIA"), ctx.Competencia},
                           {QStringLiteral("CA_GRUPO_FONTE"), fonte.grupo},
                           {QStringLiteral("CA_ESPECIFICA_FONTE"), fonte.especificacao},
                           // The annulments of the same governo find their opening by it.
                           {QStringLiteral("GOVERNO"), ctx.GovernoAtual}});
        return c;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        const QString orgaoUnidade =
            texto(c, QStringLiteral("CA_CODIGO_ORGAO")) + u'-' + texto(c, QStringLiteral("CA_CODIGO_UNIDADE"));
        const QString cadcod = o.text(QStringLiteral("CADCOD"));
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), orgaoUnidade, cadcod,
                             sequencia};
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Abertura de Créditos"),
                             QString(), QStringLiteral("Sequencial repetido para esta abertura"),
                             texto(c, QStringLiteral("CA_SEQ_DIA_ABERTURA")), cadcod, sequencia};
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(), mensagem,
                         orgaoUnidade, orgaoUnidade, sequencia};
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("CA_EXERCICIO")))
            .bruto(r.text(QStringLiteral("CA_DATA_ABERTURA")))
            .bruto(r.text(QStringLiteral("CA_SEQ_DIA_ABERTURA")));
        linhaOrcamentariaNaLinha(r, QStringLiteral("CA"), l);
        l.texto(r.text(QStringLiteral("CA_GRUPO_FONTE")))
            .texto(r.text(QStringLiteral("CA_ESPECIFICA_FONTE")))
            .bruto(r.text(QStringLiteral("CA_DATA_REFERENCIA")))
            .texto(r.text(QStringLiteral("CA_NUMERO_LEI")))
            .texto(r.text(QStringLiteral("CA_NUMERO_DECRETO")))
            .texto(r.text(QStringLiteral("CA_TIPO_CREDITO")))
            .texto(r.text(QStringLiteral("CA_FONTE")));
        for (const char *v : {"CA_VALOR_SUPERAVITE", "CA_VALOR_EXCESSO", "CA_VALOR_OPE_FINAN", "CA_VALOR_ANULACAO"})
            l.valor(r.money(QString::fromLatin1(v)));
    };
    d.valor = quatroValores;
    d.totais = {totalCA("11 Suplementar", quatroValoresDoTipo("S")),
                totalCA("12 Especial", quatroValoresDoTipo("E")),
                totalCA("13 Superavit", coluna("CA_VALOR_SUPERAVITE")),
                totalCA("14 Por Excesso", coluna("CA_VALOR_EXCESSO")),
                totalCA("15 Op. Financeiras", coluna("CA_VALOR_OPE_FINAN")),
                totalCA("16 Por Anulação", coluna("CA_VALOR_ANULACAO"))};
    return d;
}

// --- 702 ------------------------------------------------------------------

DescricaoRegistroSim descricaoFA702()
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("702"), QStringLiteral("FA"), QStringLiteral("CRD"),
                 QStringLiteral("FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO"), QStringLiteral("C"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Fontes para Abertura de Créditos por Anulação");
    d.passo = QStringLiteral("39/57");
    d.tabela = QStringLiteral("SIM_FA702");
    d.colunaCompetencia = QStringLiteral("FA_COMPETENCIA");
    d.origem = [](const SimContexto &ctx) { return detalhesDoMes(ctx, QStringLiteral("'A'")); };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        const int abertura = dataInteira(o.value(QStringLiteral("CRADATADECRETO")));
        const QString identificacao =
            o.text(QStringLiteral("CADCOD")) + u'-' + o.text(QStringLiteral("CADCREDITOADICIONAL"));
        const QVariant seqOpening =
            e.banco().scalar(QStringLiteral("SELECT FIRST 1 CA_SEQ_DIA_ABERTURA FROM SIM_CA701 "
                                            "WHERE CA_DATA_ABERTURA = :DATA AND GOVERNO = :GOVERNO"),
                             {{QStringLiteral("DATA"), abertura}, {QStringLiteral("GOVERNO"), ctx.GovernoAtual}});
        if (!seqOpening.isValid() || seqOpening.isNull()) {
            // Without its opening the annulment would go with sequence 0.
            e.achado({Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"), QString(),
                      QStringLiteral("Abertura de crédito da anulação não localizada"), identificacao,
                      o.text(QStringLiteral("CADSEQDIA")), sequencia});
            return std::nullopt;
        }
        const int seq = seqOpening.toInt();
        const LinhaOrcamentaria dot = linhaOrcamentaria(e.banco(), o.value(QStringLiteral("CADDOTACAO")));
        const FonteSim fonte = FonteSimDe(ctx, e.banco(), o.text(QStringLiteral("CADFONTERECURSO")));
        const platform::Params chave{{QStringLiteral("DATA"), abertura},
                                     {QStringLiteral("SEQ"), seq},
                                     {QStringLiteral("ORGAO"), dot.valores[0]},
                                     {QStringLiteral("UNIDADE"), dot.valores[1]},
                                     {QStringLiteral("TIPO"), dot.valores[5]},
                                     {QStringLiteral("PROJETO"), dot.valores[6]},
                                     {QStringLiteral("ELEMENTO"), dot.valores[8]},
                                     {QStringLiteral("GRUPO"), fonte.grupo},
                                     {QStringLiteral("ESPEC"), fonte.especificacao}};
        const QString condicao = QStringLiteral(
            "FA_DATA_ABERTURA = :DATA AND FA_SEQ_DIA_ABERTURA = :SEQ AND "
            "FA_CODIGO_ORGAO IS NOT DISTINCT FROM :ORGAO AND FA_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND "
            "FA_CODIGO_PA IS NOT DISTINCT FROM :TIPO AND FA_NUMERO_PA IS NOT DISTINCT FROM :PROJETO AND "
            "FA_ELEMENTO IS NOT DISTINCT FROM :ELEMENTO AND FA_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO AND "
            "FA_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPEC");
        if (e.banco().exists(QStringLiteral("SELECT 1 FROM SIM_FA702 WHERE ") + condicao, chave)) {
            platform::Params p = chave;
            p.emplace_back(QStringLiteral("VALOR"), QVariant::fromValue(o.money(QStringLiteral("CADVALOR"))));
            e.banco().exec(QStringLiteral("UPDATE SIM_FA702 SET FA_VALOR_ANULACAO = FA_VALOR_ANULACAO + :VALOR WHERE ")
                               + condicao,
                           p);
            return std::nullopt;
        }
        ColunasSim c{{QStringLiteral("FA_TIPO_DOCUMENTO"), QStringLiteral("702")},
                     {QStringLiteral("FA_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                     {QStringLiteral("FA_EXERCICIO"), exercicioSim(ctx)},
                     {QStringLiteral("FA_DATA_ABERTURA"), abertura},
                     {QStringLiteral("FA_SEQ_DIA_ABERTURA"), seq}};
        colunasDaLinha(c, QStringLiteral("FA"), dot);
        c.insert(c.end(), {{QStringLiteral("FA_VALOR_ANULACAO"), QVariant::fromValue(o.money(QStringLiteral("CADVALOR")))},
                           {QStringLiteral("FA_COMPETENCIA"), ctx.Competencia},
                           {QStringLiteral("FA_DATA_REFERENCIA"), referencia(ctx)},
                           {QStringLiteral("FA_GRUPO_FONTE"), fonte.grupo},
                           {QStringLiteral("FA_ESPECIFICA_FONTE"), fonte.especificacao}});
        return c;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        const QString identificacao =
            o.text(QStringLiteral("CADCOD")) + u'-' + o.text(QStringLiteral("CADCREDITOADICIONAL"));
        const QString seqDia = o.text(QStringLiteral("CADSEQDIA"));
        const bool prefeitura = e.contexto().TipoEntidadeSim == 1;
        const QString detalhe = QStringLiteral("Registro detalhe não localizado na Tabela Mestre");
        if (prefeitura && mensagem.contains(QStringLiteral("FK_SIM_FA702_1")))
            return AchadoSim{Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"), QString(),
                             detalhe, identificacao, seqDia, sequencia};
        if (prefeitura && mensagem.contains(QStringLiteral("FK_SIM_FA702_2")))
            return AchadoSim{Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Orçamento"), QString(),
                             detalhe, identificacao, seqDia, sequencia};
        return AchadoSim{OcorrenciaAviso, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"),
                         QString(), mensagem, identificacao, seqDia, sequencia};
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("FA_EXERCICIO")))
            .bruto(r.text(QStringLiteral("FA_DATA_ABERTURA")))
            .bruto(r.text(QStringLiteral("FA_SEQ_DIA_ABERTURA")));
        linhaOrcamentariaNaLinha(r, QStringLiteral("FA"), l);
        l.texto(r.text(QStringLiteral("FA_GRUPO_FONTE")))
            .texto(r.text(QStringLiteral("FA_ESPECIFICA_FONTE")))
            .valor(r.money(QStringLiteral("FA_VALOR_ANULACAO")))
            .bruto(r.text(QStringLiteral("FA_DATA_REFERENCIA")));
    };
    d.valor = coluna("FA_VALOR_ANULACAO");
    return d;
}

// --- 705 ------------------------------------------------------------------

DescricaoRegistroSim descricaoMF705()
{
    DescricaoRegistroSim d;
    // Registered under the code 603; the lines carry the kind 705.
    d.arquivo = {QStringLiteral("603"), QStringLiteral("MF"), QStringLiteral("CRD"),
                 QStringLiteral("MOVIMENTAÇÃO DE FONTES DE RECURSO"), QStringLiteral("C"), QStringLiteral("4")};
    d.titulo = QStringLiteral("MOVIMENTAÇÕES DE FONTES DE RECURSOS");
    d.passo = QStringLiteral("38/57");
    d.tabela = QStringLiteral("SIM_MF705");
    d.colunaCompetencia = QStringLiteral("MF_COMPETENCIA");
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT T.*, F.* FROM DOTACOES T "
                                          "JOIN DOTACOESFONTETRANSFERENCIA F ON F.DFTDOTACAO = T.DOTREDUZIDO "
                                          "WHERE EXTRACT(MONTH FROM F.DFTDATA) = :MES"),
                           {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) -> std::optional<ColunasSim> {
        SimContexto &ctx = e.contexto();
        const FonteSim origem = FonteSimDe(ctx, e.banco(), o.text(QStringLiteral("DFTFONTECREDITO")));
        const FonteSim destino = FonteSimDe(ctx, e.banco(), o.text(QStringLiteral("DFTFONTEDEBITO")));
        const LinhaOrcamentaria dot = linhaDaOrigem(o);

        platform::Params linha;
        const char *const colunasEP[] = {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_FUNCAO",
                                         "EP_CODIGO_SUBFUNCAO", "EP_CODIGO_PROGRAMA", "EP_CODIGO_PA",
                                         "EP_NUMERO_PA", "EP_NUMERO_SUBPA", "EP_ELEMENTO"};
        QStringList condicao;
        for (int i = 0; i < 9; ++i) {
            const QString nome = QStringLiteral("C%1").arg(i);
            condicao << QString::fromLatin1(colunasEP[i]) + QStringLiteral(" IS NOT DISTINCT FROM :") + nome;
            linha.emplace_back(nome, dot.valores[i]);
        }
        platform::Params p = linha;
        p.insert(p.end(), {{QStringLiteral("COMPETENCIA"), ctx.Competencia},
                           {QStringLiteral("GRUPO"), destino.grupo},
                           {QStringLiteral("ESPEC"), destino.especificacao}});
        const bool noOrcamento = e.banco().exists(
            QStringLiteral("SELECT 1 FROM SIM_EP2004 WHERE ") + condicao.join(QStringLiteral(" AND "))
                + QStringLiteral(" AND EP_COMPETENCIA = :COMPETENCIA AND EP_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO "
                                 "AND EP_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPEC"),
            p);

        const QVariant envioOrigem = e.banco().scalar(
            QStringLiteral("SELECT FIRST 1 TPENVIO FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO IS NOT DISTINCT FROM :C0 AND "
                           "EP_CODIGO_UNIDADE IS NOT DISTINCT FROM :C1 AND EP_CODIGO_PA IS NOT DISTINCT FROM :C5 AND "
                           "EP_NUMERO_PA IS NOT DISTINCT FROM :C6 AND EP_ELEMENTO IS NOT DISTINCT FROM :C8 AND "
                           "EP_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO AND EP_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPEC"),
            {{QStringLiteral("C0"), dot.valores[0]},
             {QStringLiteral("C1"), dot.valores[1]},
             {QStringLiteral("C5"), dot.valores[5]},
             {QStringLiteral("C6"), dot.valores[6]},
             {QStringLiteral("C8"), dot.valores[8]},
             {QStringLiteral("GRUPO"), origem.grupo},
             {QStringLiteral("ESPEC"), origem.especificacao}});

        ColunasSim c{{QStringLiteral("MF_TIPO_DOCUMENTO"), QStringLiteral("705")},
                     {QStringLiteral("MF_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                     {QStringLiteral("MF_EXERCICIO"), exercicioSim(ctx)},
                     {QStringLiteral("MF_DATA_MOD"), dataInteira(o.value(QStringLiteral("DFTDATA")))},
                     {QStringLiteral("MF_SEQ_DIA_MOD"), sequencia},
                     {QStringLiteral("MF_TIPO_MOD"), noOrcamento ? QStringLiteral("2") : QStringLiteral("1")}};
        colunasDaLinha(c, QStringLiteral("MF"), dot);
        c.insert(c.end(), {{QStringLiteral("MF_GRUPO_ORI"), origem.grupo},
                           {QStringLiteral("MF_ESPECIFICA_ORI"), origem.especificacao},
                           {QStringLiteral("MF_GRUPO_DEST"), destino.grupo},
                           {QStringLiteral("MF_ESPECIFICA_DEST"), destino.especificacao},
                           {QStringLiteral("MF_VALOR"), QVariant::fromValue(o.money(QStringLiteral("DFTVALOR")))},
                           {QStringLiteral("MF_COMPETENCIA"), ctx.Competencia},
                           {QStringLiteral("TPENVIO"),
                            envioOrigem.toString() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M")},
                           {QStringLiteral("GOVERNO"), ctx.GovernoAtual}});
        return c;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        const QString tipoOrgao = texto(c, QStringLiteral("MF_TIPO_MOD")) + u'-' + texto(c, QStringLiteral("MF_CODIGO_ORGAO"));
        // The movement has no credit detail: its appropriation identifies it.
        const QString dotacao = o.text(QStringLiteral("DFTDOTACAO"));
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), tipoOrgao, dotacao,
                             sequencia};
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Abertura de Créditos"),
                             QString(), QStringLiteral("Sequencial repetido para esta abertura"),
                             texto(c, QStringLiteral("MF_SEQ_DIA_MOD")), dotacao, sequencia};
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(), mensagem,
                         tipoOrgao, tipoOrgao, sequencia};
    };
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &l) {
        // The kind's own code, not the register's.
        l = LinhaRegistroSim(QStringLiteral("705"));
        l.texto(e.contexto().CodigoMunicipio)
            .bruto(r.text(QStringLiteral("MF_EXERCICIO")))
            .bruto(r.text(QStringLiteral("MF_DATA_MOD")))
            .bruto(r.text(QStringLiteral("MF_SEQ_DIA_MOD")))
            .texto(r.text(QStringLiteral("MF_TIPO_MOD")));
        linhaOrcamentariaNaLinha(r, QStringLiteral("MF"), l);
        for (const char *c : {"MF_GRUPO_ORI", "MF_ESPECIFICA_ORI", "MF_GRUPO_DEST", "MF_ESPECIFICA_DEST"})
            l.texto(r.text(QString::fromLatin1(c)));
        l.valor(r.money(QStringLiteral("MF_VALOR"))).bruto(referencia(e.contexto()));
    };
    return d;
}

}

QString TipoCreditoSim(const QString &cadTipo)
{
    if (cadTipo == QLatin1String("X"))
        return QStringLiteral("E");
    if (cadTipo == QLatin1String("E"))
        return QStringLiteral("X");
    return cadTipo;
}

const DescricaoRegistroSim &RegistroAberturaCreditosCA701()
{
    static const DescricaoRegistroSim d = descricaoCA701();
    return d;
}

const DescricaoRegistroSim &RegistroFontesAnulacaoFA702()
{
    static const DescricaoRegistroSim d = descricaoFA702();
    return d;
}

const DescricaoRegistroSim &RegistroMovimentacaoFontesMF705()
{
    static const DescricaoRegistroSim d = descricaoMF705();
    return d;
}

void CA2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroAberturaCreditosCA701(), ctx, db); }
void FA2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroFontesAnulacaoFA702(), ctx, db); }
void MF2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroMovimentacaoFontesMF705(), ctx, db); }

void RegistraEscritoresCreditos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("CA2015"), CA2015Click);
    registro.registra(QStringLiteral("FA2015"), FA2015Click);
    registro.registra(QStringLiteral("MF2015"), MF2015Click);
}
