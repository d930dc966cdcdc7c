#include "PrevidenciaSim.h"

#include "platform/Database.h"

QString MarcaPrevidenciaSimAnterior(platform::Database &db, int tipoEntidade)
{
    if (tipoEntidade != 1)
        return QStringLiteral("N");
    const int unidades =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM UNIDADEORCAMENTARIA WHERE UNDTIPOUNIDADEADM = '07' "
                                 "AND (UNDSIMINDIVIDUAL IS NULL OR UNDSIMINDIVIDUAL <> 2)"))
            .toInt();
    return unidades > 0 ? QStringLiteral("S") : QStringLiteral("N");
}

bool EnviaPrevidenciaSimAnterior(int tipoEntidade, const QString &marca)
{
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
                                                     int totalRegistros, const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {codigo, letras, QStringLiteral("RPP"), titulo, QStringLiteral("B"), QStringLiteral("23")};
    d.titulo = titulo;
    d.passo = passo;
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
    d.elementos.push_back(elemento::competencia(d.colunaCompetencia));
    d.elementos.push_back(elemento::envio());
    d.elementos.push_back(elemento::anoMes(colunaReferencia));
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
}
