-- An origin of resources (608) sent by the monthly send refers to its
-- commitment (601) by municipality, exercise, organ, unit, date and number,
-- staged by a send other than an audit's. The commitments' key holds the send
-- type too, which the origins do not share, so the reference is checked here,
-- and only in a transaction its writers mark (SIM_ENVIO_MENSAL): an audit
-- resends origins of commitments sent monthly, and the history imports bring
-- the court's own rows.
CREATE EXCEPTION FK_SIM_OR608_1
    'violation of FOREIGN KEY constraint "FK_SIM_OR608_1" on table "SIM_OR608": commitment not in SIM_NE601';

SET TERM ^ ;

CREATE TRIGGER SIM_OR608_EMPENHO FOR SIM_OR608 ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'SIM_ENVIO_MENSAL') = '1' AND NOT EXISTS (
        SELECT 1 FROM SIM_NE601 E
        WHERE E.NE_CODIGO_MUNICIPIO = NEW.OR_CODIGO_MUNICIPIO AND E.NE_EXERCICIO = NEW.OR_EXERCICIO
          AND E.NE_CODIGO_ORGAO = NEW.OR_CODIGO_ORGAO AND E.NE_CODIGO_UNIDADE = NEW.OR_CODIGO_UNIDADE
          AND E.NE_DATA_EMPENHO = NEW.OR_DATA_EMPENHO AND E.NE_EMPENHO = NEW.OR_EMPENHO
          AND E.TPENVIO IS DISTINCT FROM 'A')) THEN
    EXCEPTION FK_SIM_OR608_1;
END^

SET TERM ; ^
