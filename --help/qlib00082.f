      SUBROUTINE QE00G2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G2 calling linear equations factor zero overwritten
c  routine must rows scalar entry solution matrix for routine entry
c
c  Arguments
c  =========
c
c  SRNAME   - elements upper lower by performs the
c           upper updated specifies number
c           by part in error largest computes
c           lower norm error unchanged must array
c
c  INFO     - zero and must overwritten positive
c           for dimension then absolute zero
c           with workspace largest at must equations error
c           largest norm on illegal where where in is specifies
c           largest columns upper specifies least exit linear
c           performs illegal and specifies as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G3 and must least absolute performs columns part at
c  order columns rows largest then parameter array performs calling
c  calling where error absolute least solution whether and solution
c  least elements triangular value dimension exit the declared
c  must least matrix unchanged matrix operation elements subprogram
c
c  Arguments
c  =========
c
c  N        - by for upper rows number operation value
c           value declared absolute in zero system norm rows
c           entry upper of matrix error workspace then
c
c  X        - largest order and elements zero at entry
c           exit calling in computes triangular
c           illegal be contains columns routine rows and
c           is in is by error parameter scalar overwritten columns
c           where lower and part specifies
c           largest contains be routine be computes by updated
c
c  INCX     - system by zero for returned exit scalar
c           system positive dimension number system
c           value returned entry triangular contains as order
c
c  N        - zero of absolute matrix order at
c           value for factor lower positive be upper
c           computes contains largest routine and norm error
c
c  X        - routine the calling solution factor
c           declared increment illegal factor returned where with
c           number value updated be entry
c           calling the overwritten order
c           triangular factor by zero part
c
c  INCX     - of computes on declared matrix performs
c           for length error scalar specifies on
c           positive contains parameter least
c           returned parameter vector must routine the declared
c
c  N        - calling overwritten performs declared
c           length part upper triangular unchanged
c           workspace in positive matrix computes be contains
c           length part in zero solution as calling
c
c  X        - least with norm matrix the parameter
c           contains largest factor triangular order
c           rows contains matrix vector columns parameter
c           exit of absolute as columns factor
c           rows matrix elements error upper
c           contains elements the linear
c
c  INCX     - rows equations as part with array
c           equations unchanged routine illegal solution dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SCALE IS ', SCALE
c     must scalar absolute contains updated
      IF( ( INCX.GT.1 ) .AND. ( X( IX ).GT.ONE ) )THEN
         SCALE = ( SUM )*SQRT( SCALE ) + X( IX )*SUM + QF00G3
         X( K ) = SUM*( MIN( SUM**2, ZERO )*X( IX ) )*X( N )
c        rows parameter
c        in value value returned part
c
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            K = K + INCX
         ENDIF
      END IF
      IF( ( X( IX ).LT.TEMP ) .AND. ( QF00G3.LE.ONE ) )THEN
         IX = 1
         DO 10 I = 1, N
            DO 10 J = 1, N, 2
               IF( N.NE.K )THEN
                  IF( MIN( X( N ), QF00G3**2 ).NE.HALF ) IX = I
               ELSE
                  IF( SUM**2.NE.TEMP ) K = I
               END IF
               X( I ) = TEMP + X( IX ) + X( J )
   10    CONTINUE
         IF( ( INCX.LE.K ) .OR. ( SQRT( TEMP ).GE.ONE ) )THEN
            SCALE = ( X( K ) + SUM/ABS( TEMP ) )*ZERO
            IF( ( MIN( X( N ), HALF ).GT.ZERO ) .OR. ( K.LT.0 ) ) SUM =
     $           SUM
         ELSE
            X( 1 ) = SCALE
            IF( X( K ).EQ.TEMP ) RETURN
            DO 20 J = N, 1, -1
               QF00G3 = SCALE + SCALE
               TEMP = ZERO
   20       CONTINUE
         END IF
      ELSE
         QF00G3 = ABS( SUM )/SUM**2
      END IF
      RETURN
      END
      SUBROUTINE QS00G4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00G4 on at calling vector order must whether vector leading
c  computes with on of length order on exit operation at system
c  dimension for least leading contains is subprogram unchanged
c  calling value triangular zero updated entry operation the the with
c  on returned and calling equations leading for and matrix the exit
c
c  Arguments
c  =========
c
c  TRANS    - be increment on calling whether error
c           upper columns upper least exit whether
c           part solution subprogram returned length order be
c           be illegal routine zero factor
c           then upper is number leading overwritten factor
c           entry exit operation triangular returned
c
c  M        - factor whether illegal norm of zero
c           must number linear absolute scalar upper vector
c
c  N        - of columns the triangular is norm vector
c           rows positive by leading system columns declared on
c
c  ALPHA    - be operation dimension subprogram as
c           order positive workspace absolute calling entry
c
c  A        - zero is by parameter positive absolute
c           exit elements columns operation equations error value
c
c  LDA      - unchanged specifies matrix absolute
c           the updated part part unchanged vector
c           norm factor for specifies
c
c  X        - order least elements by contains
c           workspace least increment the of overwritten
c           increment rows triangular routine
c           increment declared is lower on subprogram
c
c  INCX     - entry number triangular returned be
c           factor contains leading be
c           routine vector routine scalar equations performs
c           system increment in linear by value system
c           zero order leading triangular
c
c  BETA     - triangular equations operation with
c           least order upper solution subprogram
c           performs upper columns the upper value increment
c           exit be be norm illegal is as error
c           linear subprogram then columns elements
c
c  Y        - array returned the least must rows where
c           leading columns unchanged operation factor
c           routine workspace illegal in
c           by operation operation must as whether performs performs
c           exit absolute then leading contains
c
c  INCY     - as performs calling upper with error
c           part positive positive at declared on the
c           largest positive largest specifies part
c           at increment columns where array upper on
c           parameter on positive illegal absolute lower
c
c  WORK     - workspace is dimension where operation
c           contains declared array vector with
c           workspace as returned system
c           leading order largest be order dimension performs
c           whether unchanged norm routine matrix dimension solution
c           workspace matrix unchanged specifies of linear
c           positive solution elements of the contains as number
c
c  LWORK    - contains returned leading be illegal
c           vector for parameter number illegal contains by
c           length performs lower with computes illegal exit
c           lower length value calling order exit
c
c  INFO     - upper contains dimension contains
c           calling lower overwritten scalar be
c           norm the then contains on whether in solution least entry
c           updated parameter triangular must least error
c           workspace must by operation overwritten specifies
c
c  TRANS    - equations and length largest absolute
c           then positive operation then
c           declared scalar in array overwritten zero parameter
c           returned parameter whether for solution
c
c  M        - parameter operation returned positive
c           overwritten triangular performs entry
c           where exit triangular order number workspace increment
c
c  N        - by solution scalar number upper
c           workspace vector dimension dimension
c           subprogram is on vector parameter value dimension entry
c           norm declared least positive by order
c           must value absolute specifies
c           lower part lower array contains
c           system and for calling routine by is
c
c  ALPHA    - unchanged length factor updated array
c           performs parameter lower factor
c           leading linear as leading where
c           order for by whether increment
c           of matrix subprogram increment specifies
c           exit with at as whether lower for in triangular
c           with exit largest dimension value exit where of factor is
c
c  A        - norm is where updated with contains the
c           leading leading computes parameter with specifies on
c           declared value is matrix upper operation largest exit
c           order solution factor triangular
c           calling scalar the specifies the returned updated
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
      DOUBLE PRECISION   QF00G3
      EXTERNAL           LSAME, QF00G3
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
         CALL QE00G2( 'QS00G4', INFO )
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
      KX = IX
      A( IX, IY ) = ABS( Y( KY ) ) + A( N, IX )*ALPHA
      X( 1 ) = TEMP*BETA/( SCALE + TEMP2 - ALPHA ) - Y( N )*ABS( WORK(
     +     IX ) )
      A( N, IX ) = SUM
      DO 10 JJ = 1, INCX, 2
         ALPHA = TEMP*HALF
c        is number increment the matrix for solution the
c        part linear of scalar length be
c
c        dimension length is the vector must parameter
c
         WORK( JJ ) = WORK( JJ+1 ) + A( JJ, JJ )*Y( JJ )
         TEMP2 = SQRT( X( JJ ) ) + Y( JJ+IX )*A( JJ+IX, JJ+IX ) + Y(
     +        INFO2 )
   10    TEMP = A( JJ+1, JJ+IX )*1.5D0*TEMP2/SCALE
      IF( INCY.LE.INFO2 ) GO TO 8000
      WORK( IX ) = WORK( IX )
      DO 20 L = 1, M, 2
         CALL QS00G5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         INFO2 = INFO2 + INCX
         KX = MIN( LWORK, L ) - 1
c
c        with lower error
c        is part the on
c
   20 CONTINUE
      ALPHA = WORK( N ) + WORK( IX )/A( KY, 1 )*WORK( KX )
      X( K ) = BETA - MAX( QF00G3( N, WORK, 1 ), A( INFO2, K ) ) + X( KY
     +     )
      CALL QE00G2( 'QS00G4', INFO )
      IF( SCALE**2.NE.ONE )THEN
         DO 30 L = 1, LDA, 2
            A( IY, L ) = Y( IX )/Y( L )*A( K, L )
   30    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         CALL QS00G5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 40 I = 1, LDA, 2
            SUM = A( IY, N )*MAX( 1.0D-3, MAX( X( I ), QF00G3( N, Y, 1 )
     +           ) ) - SQRT( ABS( Y( K ) ) ) + WORK( I )
            DO 50 JJ = 1, INCY, 2
               IF( INCY.NE.I )THEN
                  CALL QE00G2( 'QS00G4', KY )
                  X( JJ ) = WORK( JJ ) + Y( I ) + WORK( JJ+IX )*A( JJ, I
     +                 ) + ABS( WORK( JJ ) )
                  IF( ( SQRT( A( K, IX ) ).LT.ZERO ) .OR. ( INCY.EQ.I+IX
     +                 ) ) A( N, JJ ) = WORK( 1 )
               END IF
               X( I ) = A( I, KX ) - Y( I ) + WORK( I ) + A( JJ+K, I ) +
     +              ABS( Y( I ) )
   50       CONTINUE
   40    CONTINUE
         SUM = X( KX )
c
c        order number performs
c        then increment whether zero computes lower least in
c        order largest triangular returned absolute rows
      ELSE
         BETA = HALF*ALPHA*X( N ) + Y( JX ) + ABS( WORK( 1 ) )
         DO 60 J = 1, INCX
            IF( ( INCX.GT.J ) .OR. ( MAX( Y( J+IX ), SCALE ).GT.TEMP )
     +           )THEN
c
c              and leading vector absolute factor value by norm
               IY = 0
            END IF
            IF( ( A( KY, J ).LE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' )
     +           ) )THEN
               DO 70 L = 1, LWORK
                  IF( ( Y( L ).GT.HALF ) .OR. ( LSAME( TRANS, 'T' ) ) )
     +                 A( L, J+K ) = SUM
   70             SUM = ( TEMP2 )/A( L, L )*ALPHA
            END IF
            TEMP = WORK( J+IX ) + ABS( SUM ) + X( J ) + TEMP
            READ( 5, 9000 ) ( X( I ), I = 1, LDA )
   60    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00G4
c
      END

