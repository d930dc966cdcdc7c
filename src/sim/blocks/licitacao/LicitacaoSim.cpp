#include "LicitacaoSim.h"

#include "app/uMascarasBanco.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimPreparacao.h"
#include "sim/core/SimRotinas.h"
#include "sim/core/SimSiafic.h"

#include <QDir>
#include <stdexcept>

EraLicitacaoSim EraLicitacaoSimDe(const SimContexto &ctx)
{
    return ctx.PorGoverno ? EraLicitacaoSim::PorGoverno : EraLicitacaoSim::Posterior;
}

// --- Register values ---------------------------------------------------------------

const std::vector<ArquivoLicitacaoSim> &ArquivosLicitacaoSim()
{
    static const std::vector<ArquivoLicitacaoSim> arquivos = [] {
        const auto a = [](const char *botao, const char *codigo, const char *letras, const char *extensao,
                          const char *nome, const char *bloco, const char *ordem, const char *titulo,
                          const char *passo) {
            return ArquivoLicitacaoSim{QString::fromUtf8(botao), QString::fromUtf8(codigo),
                                       QString::fromUtf8(letras), QString::fromUtf8(extensao),
                                       QString::fromUtf8(nome), QString::fromUtf8(bloco),
                                       QString::fromUtf8(ordem), QString::fromUtf8(titulo),
                                       QString::fromUtf8(passo)};
        };
        const char *processos = "Processos Administrativos para aquisição de bens e Serviços";
        const char *publicacoes = "Publicação e Editais de Licitação";
        const char *dotacoes = "Doatações Utilizadas em Licitações";
        return std::vector<ArquivoLicitacaoSim>{
            a("CL503", "503", "CL", "LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "Comissões de Licitação", "19/57"),
            a("MC504", "504", "MC", "LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "B", "23",
              "Membros da Comissões de Licitação", "20/57"),
            a("LI501", "501", "LI", "LCO", "LICITAÇÃO", "B", "23", processos, "21/57"),
            a("PE502", "502", "PE", "LCO", publicacoes, "B", "23", publicacoes, "22/57"),
            a("LT505", "505", "LT", "LCO", "LICITANTES", "B", "23", "Licitantes", "23/57"),
            a("TL506", "506", "TL", "LCO", "Itens das Licitações", "B", "23", "Itens das Licitações", "23/57"),
            a("DL507", "507", "DL", "LCO", dotacoes, "B", "23", dotacoes, "24/57"),
            a("CO511", "511", "CO", "LCO", "Contratos", "B", "23", "Contratos", "24/57"),
            a("CT513", "513", "CT", "LCO", "Contratados", "B", "23", "Contratados", "25/57"),
            a("CL2011", "503", "CL", "LCO", "COMISSÕES DE LICITAÇÃO", "L", "1", "Comissões de Licitação", "19/57"),
            a("CL2011", "533", "CC", "OSC", "COMISSÕES OSC", "O", "1", "", ""),
            a("MC2011", "504", "MC", "LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "L", "2",
              "Membros da Comissões de Licitação", "20/57"),
            a("MC2011", "534", "MS", "OSC", "MEMBROS DA COMISSÕES DE PARCERIAS- OSC", "O", "2", "", ""),
            a("LI2011", "501", "LI", "LCO", "LICITAÇÃO", "L", "30", processos, "21/57"),
            a("LI2011", "501", "PC", "OSC", "Processos OSC.", "O", "30", "", ""),
            a("PE2011", "502", "PE", "LCO", publicacoes, "L", "4", publicacoes, "22/57"),
            a("PE2011", "502", "PP", "OSC", "Publicação e Editais OSC", "O", "4", "", ""),
            a("LT2011", "505", "LT", "LCO", "LICITANTES", "L", "6", "Licitantes", "23/57"),
            a("LT2011", "535", "OC", "OSC", "Participantes", "O", "6", "", ""),
            a("TL2011", "506", "TL", "LCO", "Itens das Licitações", "L", "5", "Itens das Licitações", "23/57"),
            a("DL2011", "507", "DL", "LCO", dotacoes, "L", "23", dotacoes, "24/57"),
            a("DL2011", "536", "DS", "OSC", "Doatações Utilizadas em Parcerias", "O", "23", "", ""),
            a("DL2015", "507", "DL", "LCO", dotacoes, "L", "7", dotacoes, "24/57"),
            a("DL2015", "536", "DC", "OSC", "Doatações Utilizadas em Parcerias", "O", "23", "", ""),
            a("CO2011", "511", "CO", "LCO", "Contratos", "L", "8", "Contratos", "24/57"),
            a("CT2011", "513", "CT", "LCO", "Contratados", "L", "81", "Contratados", "25/57"),
            a("PS2018", "537", "PS", "OSC", "Parcerias", "O", "8", "PARCERIAS", "24/57"),
        };
    }();
    return arquivos;
}

const ArquivoLicitacaoSim &ArquivoLicitacaoSimDe(const QString &botao, const QString &letras)
{
    for (const ArquivoLicitacaoSim &a : ArquivosLicitacaoSim())
        if (a.botao == botao && (letras.isEmpty() || a.letras == letras))
            return a;
    throw std::invalid_argument("no procurement file " + botao.toStdString() + " " + letras.toStdString());
}

// --- Governo conditions --------------------------------------------------------------

GovernoLicitacaoSim GovernoLicitacaoSimDe(const QString &codigo)
{
    switch (codigo.toInt()) {
    case 501:
    case 531:
        return GovernoLicitacaoSim::Dotacao;
    case 503:
    case 504:
    case 533:
    case 534:
        return GovernoLicitacaoSim::Comissao;
    case 511:
    case 513:
    case 537:
        return GovernoLicitacaoSim::Contrato;
    default:
        return GovernoLicitacaoSim::Processo;
    }
}

QString CondicaoGovernoLicitacaoSim(GovernoLicitacaoSim governo, const QString &alias)
{
    switch (governo) {
    case GovernoLicitacaoSim::Dotacao:
        return QStringLiteral("EXISTS (SELECT 1 FROM LICITACAODOTACAO LDG JOIN DOTACOES DG ON DG.DOTREDUZIDO = "
                              "LDG.LIDDOTACAO JOIN UNIDADEORCAMENTARIA UG ON UG.UNDCODORGAO = DG.DOTCODORGAO AND "
                              "UG.UNDCODIGO = DG.DOTCODUNIDADE WHERE LDG.LIDLICITACAO = %1.LICCOD AND "
                              "UG.UNDSIMINDIVIDUAL = :PGOV)")
            .arg(alias);
    case GovernoLicitacaoSim::Processo:
        return alias + QStringLiteral(".LICGOVERNO = :PGOV");
    case GovernoLicitacaoSim::Comissao:
        return alias + QStringLiteral(".COLGOVERNO = :PGOV");
    case GovernoLicitacaoSim::Contrato:
        return QStringLiteral("EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA UG WHERE UG.UNDUNIFICADO = "
                              "%1.CTRORGAO || %1.CTRUNIDADE AND UG.UNDSIMINDIVIDUAL = :PGOV)")
            .arg(alias);
    }
    return {};
}

// --- Descriptions ------------------------------------------------------------------------

namespace {
void defineArquivo(DescricaoRegistroSim &d, const ArquivoLicitacaoSim &a)
{
    d.arquivo = {a.codigo, a.letras, a.extensao, a.nome, a.bloco, a.ordem};
}
} // namespace

DescricaoRegistroSim DescricaoRegistroLicitacaoSim(const QString &botao, EraLicitacaoSim era)
{
    const ArquivoLicitacaoSim &a = ArquivoLicitacaoSimDe(botao);
    DescricaoRegistroSim d;
    defineArquivo(d, a);
    d.titulo = a.titulo;
    d.passo = a.passo;
    const QString codigoTabela = a.letras == u"PS" ? QStringLiteral("537") : a.codigo;
    d.tabela = QStringLiteral("SIM_") + a.letras + codigoTabela;
    d.colunaCompetencia = a.letras + QStringLiteral("_COMPETENCIA");
    d.leituraPorGoverno = era == EraLicitacaoSim::PorGoverno;
    // The 2010 rows carry no send type, but the commissions'; the contracted
    // parties never do.
    if (era == EraLicitacaoSim::Layout2010)
        d.leituraEnvio = a.letras == u"CL" ? EnvioLicitacaoSim::Licitacao : QString();
    else
        d.leituraEnvio = a.letras == u"CT" ? QString() : EnvioLicitacaoSim::Licitacao;
    d.contadorLeitura = 100;
    d.forma = FormaEscritorSim::B;
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

void AcrescentaGovernoLicitacaoSim(DescricaoRegistroSim &d, EraLicitacaoSim era)
{
    if (era == EraLicitacaoSim::PorGoverno)
        d.elementos.push_back(elemento::governo());
}

DescricaoRegistroSim PassagemParceriaSim(const DescricaoRegistroSim &principal, const QString &botao,
                                         const QString &letras, const QString &codigoLinha, const QString &envio,
                                         const std::vector<CampoLinhaSim> &campos)
{
    // The same staged columns and line; only the rows, the code and the register differ.
    DescricaoRegistroSim d;
    defineArquivo(d, ArquivoLicitacaoSimDe(botao, letras));
    d.codigoLinha = codigoLinha;
    d.titulo = principal.titulo;
    d.passo = principal.passo;
    d.tabela = principal.tabela;
    d.colunaCompetencia = principal.colunaCompetencia;
    d.leituraPorGoverno = principal.leituraPorGoverno;
    d.leituraAnoMes = principal.leituraAnoMes;
    d.leituraEnvio = envio;
    d.elementos = principal.elementos;
    d.contadorLeitura = 100;
    d.forma = FormaEscritorSim::B;
    d.destino = principal.destino;
    d.linha = principal.linha;
    if (!campos.empty()) {
        // Line-only elements have no column to read back: the fields are the columns named.
        std::erase_if(d.elementos, [](const ElementoSim &e) { return e.coluna.isEmpty(); });
        for (ElementoSim &e : d.elementos)
            e.forma = FormaLinhaSim::Fora;
        d.linha = [campos](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
            for (const CampoLinhaSim &c : campos)
                AcrescentaValorLinhaSim(linha, c.forma, r.value(c.coluna));
        };
    }
    return d;
}

void ExecutaLicitacaoSim(const DescricoesLicitacaoSim &descricoes, SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(descricoes.licitacao, ctx, db);
    if (descricoes.parceria)
        ExecutaRegistroSim(*descricoes.parceria, ctx, db);
}

QString SequenciaComZeroSim(qint64 codigo)
{
    return codigo < 10 ? u'0' + QString::number(codigo) : QString::number(codigo);
}

QString NoMesLicitacaoSim(const QString &coluna)
{
    return QStringLiteral("(EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
}

QString AteOMesLicitacaoSim(const QString &coluna)
{
    return QStringLiteral("(EXTRACT(MONTH FROM %1) <= :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
}

platform::Params MesAnoLicitacaoSim(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}, {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}};
}

QString DatasProcessoLicitacaoSim(const QString &alias)
{
    return u'(' + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATA")) + QStringLiteral(" OR ")
        + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATASIM")) + u')';
}

QString DataOuEnvioContinuoLicitacaoSim(const QString &alias)
{
    return u'(' + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATA")) + QStringLiteral(" OR ") + alias
        + QStringLiteral(".LICPARTICIPASIM = 3)");
}

void GovernoLicitacaoSimEm(ConsultaSim &consulta, const SimContexto &ctx, EraLicitacaoSim era,
                           GovernoLicitacaoSim governo, const QString &alias)
{
    if (era != EraLicitacaoSim::PorGoverno)
        return;
    consulta.sql += QStringLiteral(" AND ") + CondicaoGovernoLicitacaoSim(governo, alias);
    consulta.parametros.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
}

std::optional<AchadoSim> AchadoRecusaLicitacaoSim(const RecusaLicitacaoSim &r, const QString &textoBanco,
                                                  const QString &ocorrencia1, const QString &ocorrencia2,
                                                  std::optional<int> linha)
{
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        if (r.chavesEmSilencio)
            return std::nullopt;
        if (!r.relacaoEstrangeira.isEmpty())
            return AchadoSim{OcorrenciaErro, r.tabela, r.relacaoEstrangeira, QString(), r.textoEstrangeira,
                             ocorrencia1, ocorrencia2, linha};
        break;
    case RecusaSim::ChavePrimaria:
        if (r.chavesEmSilencio || r.primariaEmSilencio)
            return std::nullopt;
        return AchadoSim{OcorrenciaAviso, r.tabela, r.relacao, QString(), r.textoPrimaria, ocorrencia1, ocorrencia2,
                         linha};
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{OcorrenciaErro, r.tabela, r.relacao, QString(), textoBanco, ocorrencia1, ocorrencia2, linha};
}

QString NumeroLicitacaoSql(const QString &coluna)
{
    return QStringLiteral("(CASE WHEN TRIM(%1) SIMILAR TO '[0-9]+' THEN CAST(TRIM(%1) AS INTEGER) ELSE -1 END)")
        .arg(coluna);
}

QString LicitacaoEnviadaSql(const QString &colunaNumero)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM SIM_LI501 LI WHERE LI.LI_NUMERO = %1)").arg(colunaNumero);
}

QVariant ColunaLicitacaoEnviadaSim(ExecucaoRegistroSim &e, const QVariant &numero, const QString &coluna)
{
    const QVariantList &processo = e.procura(
        QStringLiteral("SELECT FIRST 1 %1 FROM SIM_LI501 WHERE LI_NUMERO = :N ORDER BY "
                       "CASE WHEN LI_COMPETENCIA = :C AND GOVERNO IS NOT DISTINCT FROM :G THEN 0 ELSE 1 END, ")
                .arg(coluna)
            + SimChaveAnoMesSql(QStringLiteral("LI_COMPETENCIA")) + QStringLiteral(" DESC, GOVERNO, LI_DATA_PROCESSO"),
        {{QStringLiteral("N"), numero},
         {QStringLiteral("C"), e.competencia()},
         {QStringLiteral("G"), e.contexto().PorGoverno ? QVariant(e.contexto().GovernoAtual) : QVariant(0)}});
    return processo.isEmpty() ? QVariant() : processo.first();
}

QString FoneLicitacaoSim(const QString &telefone, const QString &foneEntidade)
{
    if (SoNumeros(telefone).isEmpty())
        return foneEntidade;
    return CompletaComZeros(QStringLiteral("00000000000"), telefone.left(11));
}

// --- Run order ---------------------------------------------------------------------

OrdemLicitacaoAnteriorSim OrdemLicitacaoSimAnterior(const QString &ano, int tipoEntidade)
{
    OrdemLicitacaoAnteriorSim o;
    if (tipoEntidade == 5 || ano < QLatin1String("2010"))
        return o;
    if (ano == QLatin1String("2010"))
        o.aposTransferencias = {QStringLiteral("CL503"), QStringLiteral("MC504"), QStringLiteral("LI501"),
                                QStringLiteral("PE502"), QStringLiteral("LT505"), QStringLiteral("TL506"),
                                QStringLiteral("DL507"), QStringLiteral("CO511"), QStringLiteral("CT513")};
    else
        o.aposTransferencias = {QStringLiteral("CL2011"), QStringLiteral("MC2011"), QStringLiteral("LI2011"),
                                QStringLiteral("PE2011"), QStringLiteral("LT2011"), QStringLiteral("TL2011"),
                                QStringLiteral("CO2011"), QStringLiteral("CT2011")};
    if (ano < QLatin1String("2015"))
        o.inicioGrupoSeguinte = {QStringLiteral("DL2011")};
    else
        o.aposObras = {QStringLiteral("DL2015"), QStringLiteral("PS2018")};
    return o;
}

QStringList OrdemBlocoLicitacaoSim()
{
    return {QStringLiteral("CL2011"), QStringLiteral("MC2011"), QStringLiteral("LI2011"),
            QStringLiteral("PE2011"), QStringLiteral("LT2011"), QStringLiteral("TL2011"),
            QStringLiteral("DL2015"), QStringLiteral("CO2011"), QStringLiteral("CT2011")};
}

QStringList OrdemPreviaLicitacaoSim()
{
    return {QStringLiteral("CL2011"), QStringLiteral("LI2011"), QStringLiteral("DL2015"), QStringLiteral("CO2011"),
            QStringLiteral("PS2018")};
}

// --- "SIM - bloco LCO" ---------------------------------------------------------------

QString MensagemBlocoLicitacaoSim(const QString &pasta)
{
    return QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta;
}

namespace {
void criaPasta(const QString &pasta)
{
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + pasta);
}
} // namespace

void GeraBlocoLicitacaoSim(SimContexto &ctx, platform::Database &db, const LigacoesBlocoLicitacaoSim &ligacoes)
{
    ApagaErrosGovernoSim(db, ctx.governoRegistro());
    criaPasta(ctx.PastaSaida);
    if (ctx.TipoEntidadeSim > 2) {
        // The additions folder of the competence, <code>\addPRE\<competence>.
        ctx.PastaAlternativaSim.clear();
        PastaAlternativaSimDe(ctx);
    }
    if (ligacoes.limpaCompetencia)
        ligacoes.limpaCompetencia();

    std::vector<PassoOrdemSim> ordem;
    for (const QString &botao : OrdemBlocoLicitacaoSim())
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    ExecutaOrdemSim(ctx, db, ordem, ligacoes.escritores ? *ligacoes.escritores : EscritoresSim());

    if (db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO IS NULL"))) {
        if (ligacoes.relatorioErros)
            ligacoes.relatorioErros();
        return;
    }
    SimInforma(MensagemBlocoLicitacaoSim(ctx.PastaSaida));
    if (ligacoes.abrePasta)
        ligacoes.abrePasta(ctx.PastaSaida);
    else
        AbrePastaNoExplorer(ctx.PastaSaida, false, false);
}
