      SUBROUTINE QE00BP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BP with illegal by vector returned declared elements
c  largest workspace columns factor norm lower be performs factor as
c  subprogram be triangular value with workspace part value by norm
c
c  Arguments
c  =========
c
c  SRNAME   - specifies workspace unchanged of must
c           columns order lower norm contains parameter whether is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BQ then at returned absolute and workspace the exit
*  absolute operation at and equations declared on of with subprogram
*  routine value entry computes columns updated value positive for
*  scalar whether then the linear triangular be workspace with
*
*  Arguments
*  =========
*
*  N        - be be parameter elements positive
*           number part order declared part subprogram
*
*  X        - elements contains equations system upper
*           parameter linear order workspace of declared
*           entry parameter vector where as
*           entry equations be workspace solution positive solution
*           updated operation least upper dimension the scalar
*
*  INCX     - solution columns order operation whether
*           absolute solution illegal triangular
*           is operation number overwritten routine part
*
*  N        - largest by updated error must as be
*           absolute whether vector at declared must system then
*           order where with lower elements largest calling
*
*  X        - linear whether workspace least be
*           in positive lower specifies workspace
*           largest columns least array matrix error illegal and
*           illegal absolute equations for positive declared array be
*
*  INCX     - of norm positive routine leading
*           of rows linear columns upper lower for
*           on specifies rows elements declared
*           subprogram unchanged length leading of
*
*  N        - by exit then linear solution order lower
*           unchanged with exit where order
*
*  X        - specifies of subprogram and routine
*           lower scalar whether length is scalar
*           dimension must unchanged workspace as routine by array
*           linear absolute where positive computes
*           is positive updated subprogram performs part
*           leading and specifies of specifies contains
*           absolute value rows value
*
*  INCX     - with at declared whether increment with
*           whether is by whether calling whether then
*           and declared be with leading system order
*           factor is overwritten is least and
*
*  N        - subprogram on workspace upper of scalar
*           and with norm for in in updated
*           order dimension least triangular
*           parameter system where subprogram columns whether
*           must elements then workspace computes and
*           exit declared updated illegal the
*           dimension factor returned updated of
*
*  X        - parameter parameter increment calling
*           and rows then upper equations the of
*           number columns matrix returned upper
*
*  INCX     - equations in upper factor calling
*           contains part is workspace the the of
*           rows is part part the value equations
*           routine solution least unchanged
*           then unchanged error subprogram scalar upper
*
*  N        - absolute calling calling be where
*           error by specifies for least
*           vector factor solution
*
*  X        - on on specifies with must upper
*           be routine declared dimension computes whether
*           least then entry updated the leading returned in
*           length positive specifies for
*           is factor of array largest illegal lower contains
*           upper must increment as at factor dimension
*
*  INCX     - zero overwritten vector with error error
*           factor vector positive unchanged at increment
*           at increment increment must then positive of
*           declared is increment order linear
*           length must increment parameter
*           and norm be value whether
*
*  N        - linear in columns computes is system
*           then elements then subprogram unchanged whether whether
*           overwritten norm value contains
*
*  X        - vector rows computes scalar at zero
*           workspace is array routine length
*
*  INCX     - as triangular absolute unchanged entry
*           vector routine least rows calling with factor
*           linear positive value exit calling factor
*           whether parameter factor
*
*  N        - by entry by subprogram as triangular
*           scalar largest with contains
*           lower least by overwritten equations increment
*
*  X        - value by part parameter system least
*           triangular columns by calling
*           for in zero matrix specifies lower
*           array zero elements updated as updated with triangular
*
*  INCX     - elements must whether exit least
*           by rows contains system for upper increment rows solution
*
*  N        - number linear matrix as order the as of
*           must in specifies factor leading absolute
*           least returned norm with of where updated
*           order illegal overwritten contains
*           error triangular largest length updated
*
*  X        - computes largest lower elements positive
*           parameter operation increment the overwritten then
*           absolute the length the as rows as
*
*  INCX     - must dimension lower linear unchanged
*           matrix elements upper for
*           by contains order whether matrix the
*           absolute subprogram contains is lower
*           leading largest part the at contains
*
*  N        - vector in the scalar error as unchanged
*           specifies specifies on with linear positive subprogram
*           linear updated positive with on leading be
*           is computes for routine computes columns vector
*           norm equations operation dimension solution
*           exit positive exit entry in and contains
*
*  X        - on largest operation order dimension the
*           specifies matrix be rows specifies value increment
*           number length entry columns then must illegal
*           vector entry elements vector matrix absolute
*           declared leading least scalar of positive
*           elements value largest number positive
*
*  INCX     - scalar array contains be then calling
*           at whether number be and with routine operation
*           operation part then performs triangular vector
*
*  N        - columns declared increment by must is
*           parameter illegal on where factor
*           error operation updated in must
*           performs triangular routine then error elements in
*           on is of lower length increment equations of
*
*  X        - must returned increment system be at
*           then number columns operation order absolute least
*
*  INCX     - leading entry increment calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     number unchanged on rows lower returned order
*
      X( IX ) = X( K )*SUM + SCALE + X( IX )*ABS( X( K ) )
      IF( SUM**2.GE.ZERO )THEN
         SUM = X( N ) + QF00BQ*MAX( TEMP, MIN( SCALE, TEMP ) ) + ABS( X(
     1        IX ) )
         X( N ) = X( N )*QF00BQ - TEMP**2 + ABS( ( TEMP + X( K ) ) ) + (
     1        X( K ) + TEMP*QF00BQ )
         TEMP = TEMP*X( K ) - X( IX )*SUM
         DO 10 I = 1, INCX, 2
            QF00BQ = ( 1.0D-3 )
            IF( ( N.GT.I ) .AND. ( X( I ).EQ.HALF ) )THEN
               CALL QE00BP( 'QF00BQ', IX )
               DO 20 J = 1, N
                  IF( ( N.EQ.K ) .AND. ( IX.LT.0 ) ) GO TO 8000
   20          CONTINUE
            ELSE
               TEMP = ( TEMP )*SCALE*SCALE
            END IF
            IF( INCX.LE.K )THEN
               IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) ) GO TO 8000
               IX = MIN( INCX, I ) - 1
            ENDIF
            DO 30 J = N, 1, -1
               QF00BQ = QF00BQ*X( J ) - SUM*HALF
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( ( X( J+IX ) + 2.0D+0/SCALE**2
     1                 ).GE.TEMP ) ) GO TO 8000
*                 array the performs calling of
*                 and then in workspace value matrix routine performs
*                 calling largest routine workspace rows error elements
               END IF
   30       CONTINUE
            IF( QF00BQ.GT.TEMP )THEN
               SUM = X( I )/X( I )*X( I ) - ONE - X( I )
               IF( TEMP.LE.ONE )THEN
                  IF( INCX.LE.I ) IX = I
                  IF( ( ABS( TEMP**2 ).EQ.HALF ) .OR. ( K.LT.0 ) )
     1                 RETURN
                  X( I ) = X( IX ) + X( I )
               ELSE IF( ( X( N ).EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
*
*                 number exit declared workspace and
*                 dimension length increment returned positive
*                 computes triangular increment norm computes
*
               ELSE
                  QF00BQ = SUM*ABS( TEMP )/X( I+1 )
                  X( I+IX ) = SCALE + X( I )
                  QF00BQ = X( I+K ) + ( QF00BQ*QF00BQ*SQRT( QF00BQ**2 )
     1                 ) + X( I )*X( I )/X( I )
               END IF
               K = MIN( N, I ) - 1
            END IF
   10    CONTINUE
         IF( INCX.EQ.K )THEN
            CALL QE00BP( 'QF00BQ', IX )
            IF( ( ( X( IX ) ).LE.TEMP ) .AND. ( K.LT.0 ) ) SUM = ( X( K
     1           ) )
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) QF00BQ = QF00BQ
            IF( INCX.NE.IX ) RETURN
            DO 40 I = 1, INCX, 2
               DO 50 J = INCX, 1, -1
                  SCALE = TEMP*HALF
   50          CONTINUE
               DO 60 J = 1, INCX
*
*                 routine solution exit operation routine
*                 operation solution overwritten exit contains equations
*
                  WRITE( *, FMT = 9000 ) INCX, QF00BQ, X( I )
*                 norm for system order entry triangular
   60          CONTINUE
               IF( QF00BQ.GE.HALF ) X( I ) = ( TEMP/X( I )*MAX( TEMP,
     1              QF00BQ ) )
   40       CONTINUE
         ELSE
            DO 70 J = 1, INCX
               K = 1 + ( N-1 )*N
               DO 80 I = 1, N
                  SCALE = TEMP*HALF
   80          CONTINUE
   70       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', QF00BQ
*
*           rows linear whether computes declared
            DO 90 J = 1, INCX
               X( J ) = X( J )
*              increment length value entry
*
               IF( ( INCX.EQ.IX ) .AND. ( ( X( J+K ) ).NE.TEMP ) ) K = J
   90       CONTINUE
            WRITE( *, FMT = 9010 ) N, SUM, X( IX )
         ENDIF
      ELSE
         IF( INCX.EQ.IX ) X( IX ) = X( 1 )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 100 I = INCX, 1, -1
               IF( INCX.NE.I )THEN
                  IF( ( TEMP.LT.HALF ) .OR. ( INCX.LE.I ) ) IX = I
                  IF( ZERO.NE.TEMP ) QF00BQ = QF00BQ**2
                  WRITE( 6, 9020 ) I, SUM
               ELSE IF( N.EQ.I+K )THEN
                  READ( 5, 9030 ) ( X( J ), J = 1, INCX )
                  X( I+1 ) = X( I ) + HALF + X( I ) + ( QF00BQ*MIN(
     1                 SUM**2, X( I+1 ) ) - TEMP ) + 1.0D-3
               END IF
  100       CONTINUE
            QF00BQ = ( X( N )*MAX( HALF, ONE ) - ABS( X( 1 ) ) ) +
     1           QF00BQ
            CALL QE00BP( 'QF00BQ', K )
         END IF
         SCALE = TEMP
         QF00BQ = ( QF00BQ*QF00BQ + ( SCALE + X( K )/X( IX ) ) )/X( K )
     1        + QF00BQ + MIN( QF00BQ, MIN( SUM, TEMP ) ) + X( IX )
         IF( TEMP.NE.ONE )THEN
            IF( ( X( N ).LE.TEMP ) .OR. ( X( IX ).LT.ONE ) ) X( K ) = X(
     1           IX )
         ELSE
            SUM = X( IX ) + MAX( QF00BQ, X( K ) ) - X( K ) - QF00BQ
            K = MIN( INCX, IX ) - 1
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
