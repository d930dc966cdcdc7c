#include "EscritorRegistroSim.h"

#include "app/uMascarasBanco.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/SimSiafic.h"

#include <QDir>

RecusaSim ClassificaRecusaSim(const QString &textoBanco)
{
    if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
        return RecusaSim::ChaveEstrangeira;
    if (textoBanco.contains(QStringLiteral("PRIMARY")))
        return RecusaSim::ChavePrimaria;
    return RecusaSim::Outra;
}

QString TextoColunaSim(const ColunasSim &colunas, const QString &nome)
{
    for (const auto &c : colunas)
        if (c.first == nome)
            return c.second.toString();
    return {};
}

QString PastaAlternativaSimDe(SimContexto &ctx)
{
    if (ctx.PastaAlternativaSim.isEmpty())
        return {};
    if (!QDir().mkpath(ctx.PastaAlternativaSim))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + ctx.PastaAlternativaSim);
    return ctx.PastaAlternativaSim;
}

ExecucaoRegistroSim::ExecucaoRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx,
                                         platform::Database &db)
    : m_descricao(descricao), m_arquivo(ctx, db, descricao.arquivo), m_totais(descricao.totais.size())
{
}

void ExecucaoRegistroSim::executa()
{
    if (m_descricao.reiniciaPassos)
        contexto().PassoSim = 0;
    contexto().etapa(m_descricao.titulo, m_descricao.passo);
    if (m_descricao.aoIniciar)
        m_descricao.aoIniciar(*this);
    if (m_descricao.origem)
        preparaRegistros();
    if (m_descricao.aposOrigem)
        m_descricao.aposOrigem(*this);
    escreveLinhas();
    gravaArquivo();
    if (m_descricao.aoFinal)
        m_descricao.aoFinal(*this);
    if (m_descricao.fimDoPasso)
        m_descricao.fimDoPasso(*this);
    else
        contexto().avancaPasso(m_descricao.divisorPasso);
}

QString ExecucaoRegistroSim::competencia()
{
    return m_descricao.competencia.isEmpty() ? contexto().Competencia : m_descricao.competencia;
}

void ExecucaoRegistroSim::grava(const ColunasSim &colunas)
{
    if (const auto &acumulo = m_descricao.acumula) {
        platform::Params chave;
        QStringList condicao;
        QVariant valor;
        for (const auto &coluna : colunas) {
            if (acumulo->chave.contains(coluna.first)) {
                chave.push_back(coluna);
                condicao << coluna.first + QStringLiteral(" = :") + coluna.first;
            } else if (coluna.first == acumulo->coluna) {
                valor = coluna.second;
            }
        }
        const QString onde = QStringLiteral(" WHERE ") + condicao.join(QStringLiteral(" AND "));
        if (banco().exists(QStringLiteral("SELECT 1 FROM ") + m_descricao.tabela + onde, chave)) {
            platform::Params parametros = chave;
            parametros.emplace_back(acumulo->coluna, valor);
            banco().exec(QStringLiteral("UPDATE %1 SET %2 = %2 + :%2").arg(m_descricao.tabela, acumulo->coluna) + onde,
                         parametros);
            ++m_gravados;
            return;
        }
    }
    QStringList nomes, parametros;
    for (const auto &coluna : colunas) {
        nomes << coluna.first;
        parametros << u':' + coluna.first;
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(m_descricao.tabela, nomes.join(QStringLiteral(", ")),
                                 parametros.join(QStringLiteral(", ")));
    banco().query(sql).bind(colunas).exec();
    ++m_gravados;
}

void ExecucaoRegistroSim::achado(const AchadoSim &a)
{
    GravaErroSim(contexto(), banco(), a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1,
                 a.ocorrencia2, a.linha.value_or(contexto().LinhaSim));
}

void ExecucaoRegistroSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

void ExecucaoRegistroSim::preparaRegistros()
{
    const ConsultaSim consulta = m_descricao.origem(contexto());
    const int total = banco()
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM (") + consulta.sql + QStringLiteral(") ORIGEM"),
                                  consulta.parametros)
                          .toInt();
    auto origem = banco().query(consulta.sql);
    origem.bind(consulta.parametros).exec();

    int sequencia = 0;
    while (origem.next()) {
        ++sequencia;
        contexto().progressoItens(sequencia, total);
        const std::optional<ColunasSim> colunas = m_descricao.registro(*this, origem, sequencia);
        if (colunas && !colunas->empty()) {
            try {
                grava(*colunas);
            } catch (const DatabaseError &e) {
                if (m_descricao.recusaDetalhada) {
                    if (auto a = m_descricao.recusaDetalhada(*this, origem, *colunas, e.message(), sequencia))
                        achado(*a);
                    contexto().eventos();
                    continue;
                }
                if (!m_descricao.recusa)
                    throw;
                if (auto a = m_descricao.recusa(ClassificaRecusaSim(e.message()), *colunas, sequencia))
                    achado(*a);
                contexto().eventos();
                continue;
            }
            if (m_descricao.gravado)
                m_descricao.gravado(*this, origem, *colunas);
        }
        contexto().eventos();
    }
}

void ExecucaoRegistroSim::escreveLinhas()
{
    if (!m_descricao.linha)
        return;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = :COMPETENCIA")
                      .arg(m_descricao.tabela, m_descricao.colunaCompetencia);
    platform::Params parametros{{QStringLiteral("COMPETENCIA"), competencia()}};
    if (m_descricao.leituraPorGoverno && contexto().PorGoverno) {
        sql += QStringLiteral(" AND GOVERNO = :GOVERNO");
        parametros.emplace_back(QStringLiteral("GOVERNO"), contexto().GovernoAtual);
    }
    auto registros = banco().query(sql);
    registros.bind(parametros).exec();
    while (registros.next()) {
        LinhaRegistroSim linha = m_arquivo.novaLinha();
        m_descricao.linha(*this, registros, linha);
        m_arquivo.adiciona(linha);
        if (m_descricao.valor)
            m_somatorio += m_descricao.valor(registros);
        for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
            m_totais[i] += m_descricao.totais[i].valor(registros);
        contexto().eventos();
    }
}

void ExecucaoRegistroSim::gravaArquivo()
{
    if (linhas() == 0 && !m_descricao.registraSemLinhas)
        return;
    if (m_descricao.retemArquivo && m_descricao.retemArquivo(*this))
        return;
    SimContexto &ctx = contexto();
    if (m_descricao.destino == DestinoArquivoSim::Proprio) {
        const QString pasta = m_descricao.pasta ? m_descricao.pasta(*this) : ctx.PastaSaida;
        platform::writeAnsiLines(QDir(pasta).filePath(m_descricao.nomeArquivo), ctx.LinhasArquivoSim);
        if (m_descricao.registra)
            m_descricao.registra(*this, m_descricao.nomeArquivo);
        return;
    }
    if (m_descricao.destino == DestinoArquivoSim::PorTipoEntidade
        && ctx.TipoEntidadeSim > m_descricao.tipoEntidadeMaximo) {
        if (linhas() > 0 && m_descricao.aparteAcimaDoLimite) {
            // An empty alternate folder would put the file at the root of the drive.
            const QString pasta = PastaAlternativaSimDe(ctx);
            if (pasta.isEmpty()) {
                m_arquivo.erro(m_arquivo.tipo().codigo + u'-' + m_arquivo.tipo().nome, QStringLiteral("Pasta"),
                               QStringLiteral("Pasta Alternativa"),
                               QStringLiteral("Pasta alternativa não definida: arquivo não gravado"),
                               m_arquivo.nomeArquivo(), QString(), 0);
                return;
            }
            platform::writeAnsiLines(QDir(pasta).filePath(m_arquivo.nomeArquivo()), ctx.LinhasArquivoSim);
            ctx.GravouPastaAlternativa = true;
        }
        return;
    }
    if (m_descricao.comparacao) {
        const ComparacaoSim c = m_descricao.comparacao(*this);
        m_arquivo.gravaComTotais(m_somatorio, c.somaVarneo, c.totSim, c.totVarneo);
    } else {
        m_arquivo.grava(m_somatorio);
    }
    for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
        if (!m_descricao.totais[i].soPositivo || m_totais[i] > Currency())
            m_arquivo.gravaTotal(m_descricao.totais[i].bloco, m_descricao.totais[i].ordem, m_totais[i]);
}

void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db)
{
    ExecucaoRegistroSim(descricao, ctx, db).executa();
}
