/*
 * Supplies what the pension writers share: whether the older window sends the block, the common
 * record description, its closing columns, its refusal rules and its source query. A writer starts
 * from DescricaoRegistroPrevidenciaSim, attaches a source with DefineOrigemPrevidenciaSim and then
 * adds its elements. The source is stored as a callback, so the SQL and its parameters are built
 * from the context when the writer runs.
 */
#include "PrevidenciaSim.h"

#include "platform/Database.h"

QString MarcaPrevidenciaSimAnterior(platform::Database &db, int tipoEntidade)
{
    if (tipoEntidade != 1)
        return QStringLiteral("N");
    // The null test has to be explicit: in SQL NULL <> 2 is unknown, so a unit with no value would
    // otherwise drop out of the count.
    const int unidades =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM UNIDADEORCAMENTARIA WHERE UNDTIPOUNIDADEADM = '07' "
                                 "AND (UNDSIMINDIVIDUAL IS NULL OR UNDSIMINDIVIDUAL <> 2)"))
            .toInt();
    return unidades > 0 ? QStringLiteral("S") : QStringLiteral("N");
}

bool EnviaPrevidenciaSimAnterior(int tipoEntidade, const QString &marca)
{
    // Type 5 is ruled out before the mark is read, so type 5 with "S" gives false, while type 6
    // gives true even with "N".
    if (tipoEntidade == 5)
        return false;
    return tipoEntidade == 6 || marca == QLatin1String("S");
}

PerfilSim PerfilPrevidenciaSim(const SimContexto &ctx)
{
    return {ctx.Exercicio, ctx.PorGoverno};
}

DescricaoRegistroSim DescricaoRegistroPrevidenciaSim(const QString &letras, const QString &codigo,
                                                     const QString &titulo, const QString &passo,
                                                     std::optional<int> totalRegistros, const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {codigo, letras, QStringLiteral("RPP"), titulo, QStringLiteral("B"), QStringLiteral("23")};
    d.titulo = titulo;
    d.passo = passo;
    // With "PR" and "972" this gives the table SIM_PR972 and the competence column PR_COMPETENCIA.
    // A writer whose table departs from the pattern must replace the column before calling a
    // helper that reads it.
    d.tabela = QStringLiteral("SIM_") + letras + codigo;
    d.colunaCompetencia = letras + QStringLiteral("_COMPETENCIA");
    d.leituraPorGoverno = perfil.porGoverno;
    d.totalRegistros = totalRegistros;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.forma = FormaEscritorSim::B;
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

void AcrescentaFimPrevidenciaSim(DescricaoRegistroSim &d, const QString &colunaReferencia, const PerfilSim &perfil)
{
    // Reads d.colunaCompetencia at this moment, so a replaced column name must be set beforehand.
    d.elementos.push_back(elemento::competencia(d.colunaCompetencia));
    d.elementos.push_back(elemento::envio());
    if (!colunaReferencia.isEmpty())
        d.elementos.push_back(elemento::anoMes(colunaReferencia));
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
}

void AcrescentaGravadosSim(DescricaoRegistroSim &d, bool naLinha, std::vector<ElementoSim> elementos)
{
    for (ElementoSim &e : elementos)
        d.elementos.push_back(naLinha ? std::move(e) : elemento::gravado(std::move(e)));
}

RecusasSim RecusasPrevidenciaSim(const QString &tabela, const QString &relacao, const QString &ocorrencia)
{
    RecusasSim r{tabela, relacao};
    r.ocorrencia1 = ocorrencia;
    r.ocorrencia2 = ocorrencia;
    return r;
}

QString JuncaoGovernoPrevidenciaSim(const QString &orgao, const QString &unidade)
{
    // An inner join: a row whose organ and unit match no budget unit of the governo is dropped.
    // Organ "01" and unit "02" are compared as "0102".
    return QStringLiteral(" JOIN UNIDADEORCAMENTARIA UO ON UO.UNDCODORGAO || UO.UNDCODIGO = %1 || %2 "
                          "AND UO.UNDSIMINDIVIDUAL = :PGOV")
        .arg(orgao, unidade);
}

ElementoSim CortadoComBrancoPrevidenciaSim(const QString &coluna, const QString &campo, int tamanho)
{
    // Field name and length are captured by value because the callback outlives this call. With a
    // length of 10, a 12-character value yields 11 characters, and an empty one a single blank.
    return elemento::texto(coluna, [campo, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return r.campo(campo).left(tamanho) + u' ';
    });
}

ConsultaSim ConsultaPrevidenciaSim(const OrigemPrevidenciaSim &o, const SimContexto &ctx, bool doGoverno)
{
    // The clauses are appended in SQL order, join, WHERE, ORDER BY, so selecao must end with its
    // FROM part and carry none of the later clauses. Each parameter is added together with the
    // text that names it.
    ConsultaSim c{o.selecao, {}};
    if (doGoverno && !o.orgao.isEmpty()) {
        c.sql += JuncaoGovernoPrevidenciaSim(o.orgao, o.unidade);
        c.parametros.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
    }
    if (!o.data.isEmpty()) {
        c.sql += QStringLiteral(" WHERE EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO").arg(o.data);
        c.parametros.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        c.parametros.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
    }
    if (!o.ordem.isEmpty())
        c.sql += QStringLiteral(" ORDER BY ") + o.ordem;
    return c;
}

void DefineOrigemPrevidenciaSim(DescricaoRegistroSim &d, const OrigemPrevidenciaSim &origem, const PerfilSim &perfil,
                                bool contaTodasUnidades)
{
    // The origin and the profile are copied into the callback, while the governo and the
    // competence are read from the context at run time.
    d.origem = [origem, perfil](const SimContexto &ctx) { return ConsultaPrevidenciaSim(origem, ctx, perfil.porGoverno); };
    if (contaTodasUnidades)
        d.contagem = [origem](const SimContexto &ctx) { return ConsultaPrevidenciaSim(origem, ctx, false); };
}
