/*
 * Builds the lines, names and register rows of SIM files and logs the findings met on the way. A
 * writer constructs EscritorArquivoSim, fills the line list of the shared SimContexto through
 * novaLinha and adiciona, and ends with a grava method, which saves that list to disk and inserts
 * a row in SIM_ARQUIVOS. Findings take a second path, through achado to SIM_ERROS and the
 * context's counters, at once or after being held back. The list belongs to the context, so one
 * writer must finish its file before the next is constructed on the same context.
 */
#include "SimArquivos.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Dates.h"

#include <QDir>

QString ValorSim(const Currency &valor)
{
    // "#,##0.00" in the Brazilian form, then the points dropped and the comma
    // made the point: the plain form.
    return valor.formatPlain();
}

QString SomatorioSim(const Currency &valor)
{
    // Zero gives a null QString, so callers that need a stored text for zero must replace it
    // themselves, as insereLinhaRegistro does for the totals.
    return valor.isZero() ? QString() : valor.formatBr();
}

// --- File names -------------------------------------------------------------

QString NomeArquivoSim(const QString &prefixo, const QString &competencia, const QString &extensao)
{
    // The competence is MMYYYY but the name wants the year first: "OR", "032023" and "BAS" give
    // "OR" + "2023" + "03" + ".BAS", that is OR202303.BAS.
    return prefixo + competencia.mid(2, 4) + competencia.left(2) + u'.' + extensao;
}

QString NomeArquivoOrcamentoSim(const QString &prefixo, int exercicio, const QString &extensao, const QString &mes)
{
    // mes is appended as given, without padding, so it must already have its two digits: "OR",
    // 2023, "BAS" and "01" give OR202301.BAS.
    return prefixo + QString::number(exercicio) + mes + u'.' + extensao;
}

QString NomeArquivoPcg(const QString &prefixo, int exercicio)
{
    return prefixo + QString::number(exercicio) + QStringLiteral(".PCG");
}

// --- Register and error log ------------------------------------------------

namespace {

// The one INSERT behind all the register functions. totais is either null or points to three
// amounts in the order SOMAVARNEO, TOTSIM, TOTVARNEO; the three columns are then added to the
// statement, otherwise they are left out of it.
void insereLinhaRegistro(platform::Database &db, const QString &mesAno, const QString &codArq,
                         const QString &arquivo, const QString &nome, const QString &bloco, const QString &ordem,
                         int linhas, std::optional<int> governo, const Currency &somatorio, const Currency *totais,
                         bool nomeSoAZ = false)
{
    // The column list and the value list must grow together and in the same order, and the binds
    // under the later test of totais must name the same three parameters.
    const QString colunasTotais = totais ? QStringLiteral(", SOMAVARNEO, TOTSIM, TOTVARNEO") : QString();
    const QString valoresTotais = totais ? QStringLiteral(", :SOMAVARNEO, :TOTSIM, :TOTVARNEO") : QString();
    auto q = db.query(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO, BLOCO, "
                                     "ORDEM, CODARQ, GOVERNO%1) VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, "
                                     ":MESANO, :BLOCO, :ORDEM, :CODARQ, :GOVERNO%2)")
                          .arg(colunasTotais, valoresTotais));
    // A count of 0 is bound as a null QString, not as "0".
    q.bind(QStringLiteral("LINHAS"), linhas == 0 ? QString() : QString::number(linhas))
        .bind(QStringLiteral("ARQUIVO"), arquivo)
        .bind(QStringLiteral("NOME"), nomeSoAZ ? MaiusculasAZSim(nome) : nome.toUpper())
        .bind(QStringLiteral("SOMATORIO"), SomatorioSim(somatorio))
        .bind(QStringLiteral("MESANO"), mesAno)
        .bind(QStringLiteral("BLOCO"), bloco)
        .bind(QStringLiteral("ORDEM"), ordem)
        .bind(QStringLiteral("CODARQ"), codArq)
        .bind(QStringLiteral("GOVERNO"), governo ? QVariant(*governo) : QVariant(QMetaType(QMetaType::Int)));
    // These parameters exist in the statement only when totais was given, so they are bound under
    // the same condition.
    if (totais) {
        // A zero total is stored as an empty text, never null: a row with
        // totals is told from one without by SOMAVARNEO not being null.
        const auto total = [](const Currency &valor) {
            return valor.isZero() ? QStringLiteral("") : SomatorioSim(valor);
        };
        q.bind(QStringLiteral("SOMAVARNEO"), total(totais[0]))
            .bind(QStringLiteral("TOTSIM"), total(totais[1]))
            .bind(QStringLiteral("TOTVARNEO"), total(totais[2]));
    }
    q.exec();
}

// Writes the file and then its row. What is written is the whole of ctx.LinhasArquivoSim, whatever
// the value of linhas, so the caller must pass a count that matches the list, or 0 to register a
// row without touching the disk.
void insereRegistro(SimContexto &ctx, platform::Database &db, const QString &codArq, const QString &arquivo,
                    const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                    std::optional<int> governo, const Currency &somatorio, const Currency *totais,
                    bool nomeSoAZ = false)
{
    // The file comes before the row: if the write throws, the insert is not reached and the
    // register does not name a file that was not saved.
    if (linhas > 0)
        platform::writeAnsiFile(QDir(ctx.PastaSaida).filePath(arquivo), ctx.LinhasArquivoSim);
    // With ModoEnvioSim 2 the row is filed under the year alone, "2023", otherwise under the
    // competence, "032023". RemoveRegistroArquivoSim repeats this choice, and the two must stay
    // the same or the old rows will not be found.
    const QString mesAno = ctx.ModoEnvioSim == 2 ? QString::number(ctx.Exercicio) : ctx.Competencia;
    insereLinhaRegistro(db, mesAno, codArq, arquivo, nome, bloco, ordem, linhas, governo, somatorio, totais,
                        nomeSoAZ);
}

}

QString MaiusculasAZSim(const QString &texto)
{
    QString r = texto;
    // Works on the copy, leaving texto as it was. "Março" becomes "MARçO" here, where
    // QString::toUpper would give "MARÇO".
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return r;
}

void RemoveRegistroArquivoSim(const SimContexto &ctx, platform::Database &db, const QString &codArq,
                              const QString &arquivo, std::optional<int> governo)
{
    const QString mesAno = ctx.ModoEnvioSim == 2 ? QString::number(ctx.Exercicio) : ctx.Competencia;
    platform::Params p{{QStringLiteral("MESANO"), mesAno},
                       {QStringLiteral("CODARQ"), codArq},
                       {QStringLiteral("ARQUIVO"), arquivo}};
    // The text ends in "AND ", so exactly one of the two GOVERNO conditions below has to follow.
    QString sql = QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = :CODARQ "
                                 "AND ARQUIVO = :ARQUIVO AND ");
    if (governo) {
        sql += QStringLiteral("GOVERNO = :GOVERNO");
        p.emplace_back(QStringLiteral("GOVERNO"), *governo);
    } else {
        // In SQL a comparison with null is never true, so rows registered without a governo can be
        // matched only by IS NULL, not by binding a null to :GOVERNO.
        sql += QStringLiteral("GOVERNO IS NULL");
    }
    db.exec(sql, p);
}

void RegistraArquivoSim(platform::Database &db, const QString &mesAno, const QString &codArq, const QString &arquivo,
                        const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                        const Currency &somatorio, std::optional<int> governo)
{
    // Goes straight to the row, past insereRegistro: no file is written and MESANO does not depend
    // on ModoEnvioSim.
    insereLinhaRegistro(db, mesAno, codArq, arquivo, nome, bloco, ordem, linhas, governo, somatorio, nullptr);
}

void GravaArquivoSim(SimContexto &ctx, platform::Database &db, const QString &codArq, const QString &arquivo,
                     const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                     std::optional<int> governo, const Currency &somatorio, bool nomeSoAZ)
{
    insereRegistro(ctx, db, codArq, arquivo, nome, bloco, ordem, linhas, governo, somatorio, nullptr, nomeSoAZ);
}

void GravaArquivoSimComTotais(SimContexto &ctx, platform::Database &db, const QString &codArq,
                              const QString &arquivo, const QString &nome, const QString &bloco,
                              const QString &ordem, int linhas, std::optional<int> governo,
                              const Currency &somatorio, const Currency &somaVarneo, const Currency &totSim,
                              const Currency &totVarneo)
{
    // The order is fixed by insereLinhaRegistro, which reads the array by index; swapping two
    // entries would store amounts in the wrong columns without any error.
    const Currency totais[3] = {somaVarneo, totSim, totVarneo};
    insereRegistro(ctx, db, codArq, arquivo, nome, bloco, ordem, linhas, governo, somatorio, totais);
}

void InsercaoErrosSim::grava(SimContexto &ctx, const QString &ocorrencia3, const QString &tabela,
                             const QString &relacao, const QString &campo, const QString &erro,
                             const QString &ocorrencia1, const QString &ocorrencia2, int linha)
{
    // The row goes in before the counters move, so a finding whose insert throws is not counted.
    insere(ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha, ctx.governoRegistro());
    // The match is exact, case included: "Erro" raises the error count, while any other text,
    // "ERRO" or "Aviso" alike, raises the warning count.
    if (ocorrencia3 == OcorrenciaErro)
        ++ctx.QuantidadeErrosSim;
    else
        ++ctx.QuantidadeAvisosSim;
    // Called after the increment, so whoever reads the counters from here already sees the new
    // finding in them.
    ctx.contadoresMudaram();
    ctx.eventos();
}

void InsereErroSim(platform::Database &db, const QVariant &ocorrencia3, const QString &tabela, const QString &relacao,
                   const QString &campo, const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2,
                   int linha, std::optional<int> governo)
{
    // Builds the inserting object for a single row. Code that logs many findings should keep one
    // InsercaoErrosSim, as EscritorArquivoSim does, instead of calling this in a loop.
    InsercaoErrosSim(db).insere(ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha, governo);
}

int ApagaErrosGovernoSim(platform::Database &db, std::optional<int> governo, const QString &condicao)
{
    // Rows that carry a MODULO are outside this base condition and survive whatever governo and
    // condicao say, since both can only narrow it.
    QString sql = QStringLiteral("DELETE FROM SIM_ERROS WHERE MODULO IS NULL");
    platform::Params p;
    if (governo) {
        sql += QStringLiteral(" AND ") + ErrosDoGovernoSql;
        p.emplace_back(QStringLiteral("PGOV"), *governo);
    }
    // The brackets keep an OR inside condicao from escaping the other conditions: "A OR B" without
    // them would read as (MODULO IS NULL AND A) OR B and delete rows of other modules or governos.
    if (!condicao.isEmpty())
        sql += QStringLiteral(" AND (") + condicao + u')';
    return db.exec(sql, p);
}

void GravaErroSim(SimContexto &ctx, platform::Database &db, const QString &ocorrencia3, const QString &tabela,
                  const QString &relacao, const QString &campo, const QString &erro, const QString &ocorrencia1,
                  const QString &ocorrencia2, int linha)
{
    InsercaoErrosSim(db).grava(ctx, ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
}

// --- The writer frame -------------------------------------------------------

EscritorArquivoSim::EscritorArquivoSim(SimContexto &ctx, platform::Database &db, TipoArquivoSim tipo)
    : m_ctx(ctx), m_db(db), m_tipo(std::move(tipo)), m_erros(db)
{
    // Drops the lines of any earlier file on this context; they must have been saved by then.
    m_ctx.LinhasArquivoSim.clear();
}

LinhaRegistroSim EscritorArquivoSim::novaLinha() const
{
    LinhaRegistroSim linha(m_tipo.codigo);
    linha.texto(m_ctx.CodigoMunicipio);
    return linha;
}

void EscritorArquivoSim::adiciona(const QString &linha)
{
    m_ctx.LinhasArquivoSim << linha;
}

void EscritorArquivoSim::adiciona(const LinhaRegistroSim &linha)
{
    m_ctx.LinhasArquivoSim << linha.vista();
}

QString EscritorArquivoSim::nomeArquivo() const
{
    // Worked out anew at each call, so the context's Competencia must not change between asking
    // for the name and saving the file.
    return NomeArquivoSim(m_tipo.prefixo, m_ctx.Competencia, m_tipo.extensao);
}

void EscritorArquivoSim::erro(const QString &tabela, const QString &relacao, const QString &campo,
                              const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2,
                              int linha)
{
    achado(OcorrenciaErro, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
}

void EscritorArquivoSim::aviso(const QString &tabela, const QString &relacao, const QString &campo,
                               const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2,
                               int linha)
{
    achado(OcorrenciaAviso, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
}

void EscritorArquivoSim::achado(const QString &ocorrencia3, const QString &tabela, const QString &relacao,
                                const QString &campo, const QString &mensagem, const QString &ocorrencia1,
                                const QString &ocorrencia2, int linha)
{
    // Only Grava reaches the database and the counters now. Retem copies the finding, so
    // QuantidadeErrosSim and QuantidadeAvisosSim stay behind until gravaRetidos; with Descarta it
    // leaves no trace.
    switch (m_destino) {
    case DestinoAchados::Grava:
        m_erros.grava(m_ctx, ocorrencia3, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
        break;
    case DestinoAchados::Retem:
        m_retidos.push_back({ocorrencia3, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha});
        break;
    case DestinoAchados::Descarta:
        break;
    }
}

void EscritorArquivoSim::gravaRetidos()
{
    std::vector<AchadoSim> retidos;
    // The list is emptied before the first row is logged, so a second call, or one made after an
    // exception halfway, does not log the same findings twice.
    retidos.swap(m_retidos);
    // Logs through m_erros and not through achado, which would hold the findings back again while
    // the destination is still Retem.
    for (const AchadoSim &a : retidos)
        m_erros.grava(m_ctx, a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                      a.linha.value_or(0));
}

void EscritorArquivoSim::grava(const Currency &somatorio)
{
    // linhas() is the size of the very list that is written, so count and content agree. An empty
    // list still gets a register row, but no file.
    GravaArquivoSim(m_ctx, m_db, m_tipo.codigo, nomeArquivo(), m_tipo.nome, m_tipo.bloco, m_tipo.ordem, linhas(),
                    m_ctx.governoRegistro(), somatorio, m_tipo.nomeSoAZ);
}

bool EscritorArquivoSim::gravaSeHouverLinhas(const Currency &somatorio)
{
    // Unlike grava, an empty list leaves neither file nor row behind.
    if (linhas() == 0)
        return false;
    grava(somatorio);
    return true;
}

void EscritorArquivoSim::gravaComTotais(const Currency &somatorio, const Currency &somaVarneo,
                                        const Currency &totSim, const Currency &totVarneo)
{
    GravaArquivoSimComTotais(m_ctx, m_db, m_tipo.codigo, nomeArquivo(), m_tipo.nome, m_tipo.bloco, m_tipo.ordem,
                             linhas(), m_ctx.governoRegistro(), somatorio, somaVarneo, totSim, totVarneo);
}

void EscritorArquivoSim::gravaTotal(const QString &bloco, const QString &ordem, const Currency &total)
{
    // The count is a literal 0 and not linhas(), which keeps insereRegistro from writing a file
    // even while the context still holds lines.
    GravaArquivoSim(m_ctx, m_db, CodigoLinhaTotalSim, QString(), QString(), bloco, ordem, 0, m_ctx.governoRegistro(),
                    total);
}

void EscritorArquivoSim::gravaTotalComTotais(const QString &bloco, const QString &ordem, const Currency &total,
                                             const Currency &somaVarneo, const Currency &totSim,
                                             const Currency &totVarneo)
{
    GravaArquivoSimComTotais(m_ctx, m_db, CodigoLinhaTotalSim, QString(), QString(), bloco, ordem, 0,
                             m_ctx.governoRegistro(), total, somaVarneo, totSim, totVarneo);
}
