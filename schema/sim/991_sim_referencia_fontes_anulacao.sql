-- An appropriation annulled by the monthly send (702) must be a budget line
-- of the history (204) of any competence, by organ, unit, project or activity
-- and element. Its writers mark their transaction (SIM_ENVIO_MENSAL); the
-- history imports and the audit resends bring the court's own rows and are
-- not checked. The refusal names the reference the writers classify.
CREATE EXCEPTION FK_SIM_FA702_2
    'violation of FOREIGN KEY constraint "FK_SIM_FA702_2" on table "SIM_FA702": budget line not in SIM_EP2004';

SET TERM ^ ;

CREATE TRIGGER SIM_FA702_ORCAMENTO FOR SIM_FA702 BEFORE INSERT
AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'SIM_ENVIO_MENSAL') = '1' AND NOT EXISTS (
        SELECT 1 FROM SIM_EP2004 L
        WHERE L.EP_ELEMENTO = NEW.FA_ELEMENTO AND L.EP_CODIGO_ORGAO = NEW.FA_CODIGO_ORGAO
          AND L.EP_CODIGO_UNIDADE = NEW.FA_CODIGO_UNIDADE AND L.EP_CODIGO_PA = NEW.FA_CODIGO_PA
          AND L.EP_NUMERO_PA = NEW.FA_NUMERO_PA)) THEN
    EXCEPTION FK_SIM_FA702_2;
END^

SET TERM ; ^
