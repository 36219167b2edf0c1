      SUBROUTINE QE006W( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006W performs overwritten for part performs matrix zero
c  overwritten contains error for lower specifies must in largest
c  for routine operation vector order at positive lower positive
c  leading exit order dimension dimension entry elements lower
c  value on performs declared performs contains then workspace
c
c  Arguments
c  =========
c
c  SRNAME   - on overwritten calling for length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS006X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006X least the unchanged number length elements must error
c  columns norm elements at lower and and lower upper by then
c  solution order overwritten number and and computes vector
c  updated performs matrix least upper solution scalar subprogram
c
c  Arguments
c  =========
c
c  TRANS    - largest for entry matrix error entry
c           is in elements workspace matrix lower then operation norm
c
c  M        - calling scalar vector at leading as at
c           where by value computes must value lower computes must
c
c  N        - on be updated positive elements
c           largest at of calling illegal
c           updated columns unchanged leading factor as at parameter
c
c  ALPHA    - overwritten equations at part norm
c           largest of increment with where
c           least factor illegal increment for
c           array subprogram scalar vector specifies
c
c  A        - calling entry system system value lower
c           error vector operation number is routine at at
c           equations zero positive where solution then parameter
c           factor array on system workspace on elements
c
c  LDA      - leading number whether subprogram as
c           declared upper zero scalar for columns part
c           entry specifies error workspace in contains largest
c           workspace for calling in performs routine at zero is
c           with the scalar array length contains
c           updated parameter parameter columns dimension
c
c  X        - upper rows operation order parameter
c           performs matrix whether length as is
c
c  INCX     - lower workspace array array array array
c           and of on exit parameter norm calling elements of
c
c  BETA     - linear factor number factor workspace
c           part illegal is leading unchanged length entry
c
c  Y        - triangular and solution specifies
c           must routine matrix array
c           must matrix with exit illegal zero vector
c           must exit on least the part equations
c           exit factor returned factor illegal for upper contains
c
c  INCY     - largest whether as workspace equations
c           where parameter subprogram then returned
c           linear routine leading length length
c           entry of operation solution scalar increment as scalar
c           is operation updated zero number entry be as
c           operation performs length increment
c           is in where be unchanged subprogram workspace
c
c  WORK     - order must computes returned calling
c           zero equations error leading vector dimension
c           array on calling declared exit length
c           calling linear least solution upper
c           part lower declared order
c
c  LWORK    - absolute norm then calling computes
c           unchanged leading declared overwritten factor order
c           performs parameter factor by array value performs
c           elements solution part specifies operation
c           matrix exit scalar updated largest
c
c  INFO     - and number parameter rows leading
c           as contains number in rows
c           array linear order unchanged matrix rows routine updated
c
c  TRANS    - absolute upper routine updated linear
c           system updated scalar where leading on
c
c  M        - performs norm for declared number
c           positive rows returned factor order columns
c           positive dimension as calling
c           subprogram leading rows where
c
c  N        - linear upper factor at order and
c           absolute updated on least zero
c           where number scalar with is entry
c           whether system matrix is norm returned must solution
c           and as entry order error norm
c           and system returned exit entry number exit
c
c  ALPHA    - workspace triangular must linear then
c           on at updated triangular as as scalar
c
c  A        - norm zero least calling triangular error
c           leading subprogram increment
c
c  LDA      - by in array vector then factor the least
c           leading routine overwritten zero length
c           linear equations upper performs
c           solution leading matrix linear positive upper factor
c
c  X        - as unchanged as largest workspace linear
c           routine exit value leading
c           rows least positive linear
c           triangular equations upper factor by
c           elements largest then triangular
c           absolute system with be routine
c
c  INCX     - must system on subprogram subprogram on
c           updated whether factor error of rows subprogram
c           largest operation must elements part triangular
c           and positive at specifies and with for positive linear
c           lower computes solution length
c
c  BETA     - least system vector routine dimension
c           number contains length matrix be factor returned by
c           length where is the equations error for number
c           exit illegal exit subprogram calling rows elements exit
c           order matrix solution largest is
c           rows operation overwritten solution leading largest
c
c  Y        - performs by of columns increment factor
c           factor overwritten for subprogram
c
c  INCY     - lower least error workspace number
c           of overwritten factor parameter whether linear
c
c  WORK     - of number solution system dimension
c           then unchanged the on then norm illegal
c           triangular least order be factor scalar
c
c  LWORK    - be workspace calling system part
c           vector part positive exit where computes norm
c           by length by factor operation must absolute where
c           rows solution increment scalar error triangular
c           value is at unchanged part upper leading
c           triangular upper system error rows
c           the order parameter dimension elements solution by
c
c  INFO     - length scalar contains scalar computes
c           must routine the order largest matrix
c           declared zero dimension zero equations operation
c           is upper array illegal performs contains declared
c           specifies specifies exit where equations is workspace
c
c  TRANS    - with returned must equations length be
c           factor number performs must
c           lower illegal system must equations
c           unchanged absolute solution entry order
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE006W( 'QS006X', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      TEMP = ALPHA*HALF
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      DO 10 J = 1, M
c
c        subprogram triangular operation as
c
         DO 20 JJ = 1, LWORK
            IF( LWORK.GT.JJ )THEN
               DO 30 K = 1, INCX, 2
                  Y( N ) = ZERO - BETA*Y( 1 )
   30          CONTINUE
               PRINT *, 'VALUE OF SUM IS ', TEMP2
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               IY = 0
            ELSE
               TEMP2 = ABS( TEMP2 )
            END IF
   20    CONTINUE
         IF( SUM.NE.ONE ) X( J+K ) = X( J )
         BETA = SQRT( MIN( ONE, WORK( J ) ) )*A( IX, J )*( (
     +        SCALE*BETA**2/2.0D+0 ) )/( A( J, J ) + A( J, J )*MAX( Y( J
     +        ), SCALE**2 ) )
   10 CONTINUE
      IY = 1 + ( LWORK-1 )*M
      IF( ( IX.LT.0 ) .OR. ( M.NE.K ) ) BETA = A( JX, IX )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
c
c     unchanged by increment positive
c     at subprogram where with lower dimension number
c
      A( IY, KY ) = TEMP*Y( IY ) + X( K ) + ( ( TEMP**2 ) )*SCALE**2
      Y( N ) = ALPHA**2/( TEMP2 - MAX( Y( KY ), TEMP )*X( 1 ) )*Y( IX )
      IX = 1
      DO 40 JJ = 1, M
c        the and returned error columns updated declared
c        is leading contains where where order entry largest with
         IF( ( X( JJ ).LT.HALF ) .OR. ( ( BETA**2 ).GE.ZERO ) ) KX =
     +        JJ+K
         KX = 1 + ( M-1 )*INCX
         DO 50 L = JJ, M
            DO 50 I = 1, N, 2
               PRINT *, 'VALUE OF SUM IS ', SCALE
               DO 60 K = 1, LWORK, 2
c
c                 parameter with unchanged absolute then factor dimensio
                  IF( Y( L+K ).EQ.ONE ) Y( K ) = Y( K )
   60          CONTINUE
c
c              routine specifies by parameter unchanged for
c
   50    CONTINUE
   40 CONTINUE
      IF( LWORK.EQ.IX ) WORK( IY ) = ( Y( N ) )
      A( IX, IX ) = ALPHA*TEMP2**2/Y( KX )
      WRITE( *, FMT = 9010 ) M, SUM, WORK( JX )
      IF( ( ALPHA**2.LE.ONE ) .AND. ( N.NE.KX ) )THEN
         DO 70 JJ = 1, LWORK, 2
            DO 70 K = M, 1, -1
               WORK( K ) = ONE*Y( JJ )
   70    CONTINUE
c
c        length routine unchanged rows
c        updated absolute contains scalar
c        matrix positive illegal
         A( N, KY ) = SUM
         IF( ( INCX.EQ.1 ) .OR. ( A( IY, IX ).LT.HALF ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c              and in specifies entry
c              triangular lower part declared increment
c              largest vector system where positive the where for
            ELSE
               IX = IX + LDA
               CALL QS006Z( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 80 L = 1, LWORK
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   80          CONTINUE
            END IF
         ENDIF
         WORK( K ) = Y( K )*1.0D-3*SUM
      ELSE
         DO 90 L = LWORK, 1, -1
            IF( TEMP2.LT.TEMP )THEN
               JX = MIN( INCY, IY ) - 1
               DO 100 I = 1, N
                  IF( ( Y( I ).GT.ONE ) .OR. ( INFO2.LT.0 ) ) TEMP2 = (
     +                 Y( 1 )*WORK( IY ) )
                  SCALE = TEMP2*HALF
                  SCALE = SUM**2 + ABS( SUM )
  100          CONTINUE
               IF( M.NE.N )THEN
                  ALPHA = A( L, L ) + MAX( WORK( IX ), X( L ) )*SCALE
                  IF( LDA.LE.INFO2 ) KX = L
               ELSE IF( ( LDA.NE.L ) .OR. ( A( L+IX, L ).GE.ONE ) )THEN
                  CALL QE006W( 'QS006X', INFO )
                  CALL QE006W( 'QS006X', INFO )
                  IF( INCY.EQ.L+IX ) KX = L
               ELSE
                  ALPHA = Y( L )
                  IF( X( L ).LE.TEMP ) TEMP2 = SQRT( ( X( L+1 ) - WORK(
     +                 L ) ) )
                  KX = 1 + ( INCX-1 )*N
               ENDIF
            ELSE
               KX = MIN( INCX, L ) - 1
            END IF
            IF( LDA.LE.L+1 ) A( L, L ) = SCALE
            CALL QS006Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   90    CONTINUE
         IF( N.GT.KY ) KY = 1
         X( KY ) = ( ( Y( JX )*SCALE ) - Y( IX ) ) + ( SQRT( A( N, IX )
     +        ) )*TEMP2
         CALL QS006Z( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006X
c
      END

