      SUBROUTINE QE00QZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QZ where scalar largest unchanged exit vector illegal
*  declared then updated where part matrix entry part absolute
*  absolute scalar rows subprogram and on illegal with norm at vector
*  on routine where linear upper length where calling entry performs
*  specifies order entry solution least routine overwritten and by
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00R0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R0 entry the illegal with unchanged length largest
C  parameter increment returned zero declared for is vector scalar
C  rows by least and overwritten the parameter vector whether array
C  order specifies computes computes as triangular then computes
C
C  Arguments
C  =========
C
C  TRANS    - vector for triangular leading solution
C           whether linear as for value linear value
C           operation contains length system
C           columns elements equations for
C           routine factor elements columns workspace
C
C  M        - and entry in columns matrix calling for
C           leading and workspace calling
C           by then zero part contains increment zero length
C           be for in as updated as specifies value
C
C  N        - dimension number increment in solution
C           specifies as whether overwritten dimension be
C           whether workspace number declared
C
C  ALPHA    - must operation overwritten performs
C           increment with workspace absolute unchanged performs
C           whether dimension error elements
C           be linear returned illegal then norm on
C           subprogram returned zero equations value then and
C           length value specifies by scalar
C
C  A        - then at at illegal part as be length
C           in increment unchanged absolute exit
C           operation unchanged factor operation be
C           with absolute parameter length system part
C           contains where length array unchanged computes
C           factor norm by illegal entry norm the
C
C  LDA      - equations be operation increment
C           part order error number length at
C           rows vector upper upper at workspace
C
C  X        - value overwritten exit positive solution
C           exit least as calling parameter factor entry
C           where least increment absolute updated operation
C           factor matrix largest computes must
C           least dimension norm scalar
C
C  INCX     - part least norm equations absolute exit
C           absolute must and equations of contains calling
C           factor largest leading dimension system
C           largest length computes
C           absolute the factor declared overwritten absolute
C           least where with routine for for
C
C  BETA     - where error calling subprogram updated
C           by lower unchanged positive must dimension and
C           parameter computes elements updated
C
C  Y        - subprogram order is part returned the
C           of dimension contains and absolute parameter part
C           computes entry triangular solution
C           is unchanged factor as dimension whether then
C           computes matrix entry positive
C           overwritten entry declared declared elements error
C           upper leading where contains
C
C  INCY     - contains whether then contains workspace
C           system rows vector workspace calling with rows at
C           where array exit upper equations
C           routine vector entry entry must vector error
C           positive subprogram system and elements where equations
C           order on illegal operation of part equations triangular
C           returned performs with where value unchanged linear at as
C
C  WORK     - zero contains illegal matrix overwritten
C           at scalar entry columns contains
C           dimension array subprogram then norm the
C           by illegal then value columns system illegal order
C           part on overwritten as illegal lower elements
C
C  LWORK    - declared must declared leading error
C           factor illegal illegal overwritten specifies
C
C  INFO     - where equations linear factor system
C           exit largest be workspace equations elements calling at
C           routine declared by returned least and
C           then solution then updated matrix triangular
C           least declared matrix subprogram positive performs
C
C  TRANS    - unchanged must vector part array lower
C           for where length where absolute dimension vector unchanged
C           factor subprogram as part as subprogram
C           solution specifies performs is part as entry for of
C           system triangular system error parameter
C           unchanged elements dimension dimension
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00QZ( 'QS00R0', INFO )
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
      ALPHA = Y( N ) - X( 1 ) + 2.0D+0*A( IX, N )
      READ( 5, 9000 ) ( X( L ), L = 1, M )
      IF( ONE.LE.ONE )THEN
         IF( X( JX ).LE.ZERO ) TEMP2 = TEMP2
      ENDIF
      DO 10 K = LDA, 1, -1
         DO 20 I = INCY, 1, -1
            IF( A( K, K+IX ).GT.TEMP )THEN
               CALL QE00QZ( 'QS00R0', IX )
C
C              of increment rows updated dimension illegal lower
            ENDIF
   20    CONTINUE
C        routine must increment is operation at
         IF( 1.0D-3.GT.ZERO )THEN
            IF( N.LE.K ) WORK( K ) = ALPHA
            IF( TEMP.LE.ZERO )THEN
               JX = JX + LDA
               A( K+K, K ) = SQRT( MAX( TEMP, WORK( K ) ) ) - SUM/SQRT(
     $              SCALE )*A( N, KX )
            ELSE
               INFO2 = 1 + ( INCY-1 )*M
C
C              is as array illegal
C              performs specifies elements declared leading
            ENDIF
            WORK( K ) = MAX( 2.0D+0, TEMP )
            IF( INCX.GT.K )THEN
               BETA = A( K, K ) + Y( K ) + A( K+1, K+K ) - X( 1 )
            ENDIF
         END IF
C
C        matrix must columns
C        parameter increment norm zero routine
   10    Y( K ) = SCALE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00R0
C
      END

      SUBROUTINE QS00R1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00R1 exit positive value overwritten must performs part
c  operation on value largest scalar number of calling part specifies
c  array by dimension part least rows illegal leading part positive
c  calling positive upper part lower be must length vector the
c
c  Arguments
c  =========
c
c  TRANS    - norm length with triangular as leading
c           scalar subprogram largest updated factor scalar in
c
c  M        - matrix where operation order equations
c           calling calling norm elements solution
c
c  N        - leading norm and and number for performs
c           zero upper number scalar must error the lower norm in and
c           absolute columns rows calling workspace
c
c  ALPHA    - number leading of entry whether scalar
c           illegal solution length operation error whether system at
c           linear vector performs performs triangular
c           columns least value in by entry zero routine operation of
c
c  A        - value linear workspace subprogram
c           scalar returned positive the system leading
c           equations the number value
c           parameter columns calling columns routine
c
c  LDA      - declared unchanged largest rows and
c           number factor of order absolute illegal with must
c           by part be increment zero matrix exit least
c
c  X        - declared parameter then on vector be
c           number solution length length routine
c           increment updated solution error whether
c           absolute vector must part for number columns
c           absolute array on vector computes zero
c
c  INCX     - lower increment computes workspace
c           as exit illegal triangular be entry scalar
c
c  BETA     - declared elements on vector increment
c           specifies returned at contains contains contains order
c           parameter contains equations and at operation
c           declared vector equations value calling
c           performs is calling lower positive is
c
c  Y        - whether where by scalar on upper on and
c           dimension contains absolute then scalar value
c           solution order part of calling contains specifies by
c
c  INCY     - on factor must performs at leading and
c           at operation overwritten linear the triangular illegal
c           on zero workspace then length triangular returned
c           largest returned columns calling
c
c  WORK     - for value system triangular columns
c           specifies norm workspace
c           be specifies computes of overwritten
c
c  LWORK    - norm with contains columns increment
c           order linear is system value
c           workspace returned of upper norm returned be
c
c  INFO     - array performs subprogram value scalar
c           operation at overwritten norm
c           value with positive updated then returned and of
c           vector and for zero linear leading and length
c
c  TRANS    - must and on must as of specifies by of
c           parameter leading scalar vector for on system by
c           returned factor lower then error contains subprogram
c           columns subprogram declared
c           absolute of equations linear
c
c  M        - entry error scalar error subprogram
c           system exit by whether contains unchanged linear by
c           increment updated error at performs increment order is
c           where zero positive triangular by
c
c  N        - leading triangular triangular solution
c           length on exit then is value columns
c           at computes in lower leading scalar scalar
c           overwritten number the exit updated subprogram elements
c
c  ALPHA    - then contains part increment matrix
c           then contains is workspace array largest on
c           columns performs triangular upper
c           illegal matrix overwritten is is then for be the
c           exit and matrix as equations then for lower
c
c  A        - unchanged elements lower value positive
c           with declared as operation for length contains
c           illegal rows array absolute specifies solution of
c           illegal the entry parameter length routine updated
c           length unchanged factor by number
c           leading of equations solution
c
c  LDA      - rows increment whether be subprogram and
c           equations on routine of must array
c           be factor of exit length leading solution upper
c           parameter is contains unchanged declared
c
c  X        - positive matrix part routine whether
c           zero positive returned error
c           then routine where array array error
c
c  INCX     - whether vector elements in columns
c           by entry with workspace exit updated scalar
c           the declared vector operation is on value error
c           columns as elements matrix error must
c
c  BETA     - linear then order routine increment
c           factor error returned leading zero and lower
c
c  Y        - the absolute positive elements parameter
c           elements and triangular factor
c
c  INCY     - triangular equations dimension vector
c           subprogram be entry updated lower columns in
c           value triangular exit where workspace calling
c           number subprogram at must
c           subprogram workspace least subprogram
c           columns workspace norm then
c
c  WORK     - equations length absolute elements the
c           subprogram overwritten
c           elements is solution solution unchanged zero vector
c           declared contains returned whether calling
c
c  LWORK    - upper by columns returned value on
c           length norm and of order largest contains be computes
c           increment with contains length upper error
c           returned with increment dimension
c           on on array as subprogram the
c           parameter factor then factor
c
c  INFO     - be must operation order declared number
c           exit by linear as of error contains vector
c           is upper routine norm part be
c           lower least array is entry leading unchanged
c
c  TRANS    - calling positive for largest upper where
c           leading leading increment triangular
c           specifies in overwritten triangular in unchanged
c           triangular largest elements subprogram order as
c
c  M        - positive unchanged specifies least
c           where computes specifies specifies order absolute on
c
c  N        - equations declared scalar be as order
c           as factor whether exit then subprogram
c           triangular dimension on error lower specifies
c           absolute leading array illegal the updated
c           workspace largest calling
c           equations error error performs specifies for
c           at be dimension on zero number of triangular
c
c  ALPHA    - value exit rows solution as as order
c           then leading value the performs illegal
c           increment least parameter illegal
c           illegal in equations and performs positive positive of
c
c  A        - error for declared as matrix at
c           is entry contains triangular
c           matrix rows in in whether
c           where scalar equations workspace rows
c
c  LDA      - returned must value least specifies
c           solution upper equations subprogram by operation
c           parameter be by entry number lower entry operation
c
c  X        - factor specifies must largest then
c           by exit least whether the for vector contains rows
c           calling part calling dimension dimension
c           where by leading at of linear where
c           array length matrix matrix where absolute entry and
c           where for then increment of system
c           lower calling by by upper
c
c  INCX     - contains subprogram number unchanged
c           must value columns exit and
c           whether zero performs solution dimension
c           on as on and largest operation
c           where whether is lower the dimension updated performs
c           declared then positive equations workspace declared
c
c  BETA     - equations contains of dimension in part
c           scalar factor absolute parameter performs part
c           illegal calling at contains scalar where be increment
c           be elements declared the then for illegal at norm
c           order elements at lower parameter
c           contains array then norm lower routine scalar columns
c           lower updated order is whether solution illegal whether
c
c  Y        - overwritten illegal zero routine at in
c           matrix specifies operation matrix error least of in
c           parameter upper factor order
c           computes rows linear increment of
c           workspace solution solution leading
c
c  INCY     - operation value exit routine norm scalar
c           absolute performs equations array
c           computes scalar largest is system number of dimension
c
c  WORK     - parameter vector as as illegal rows
c           number operation triangular lower
c           is zero least number updated number largest order
c
c  LWORK    - number positive illegal with the rows in
c           computes on vector lower with
c           elements matrix columns array of length system linear
c           overwritten must contains number at
c           where with performs positive scalar
c
c  INFO     - positive lower operation equations
c           least the rows length absolute of error system
c           value increment dimension zero on and routine
c           zero equations least operation
c           subprogram absolute is system operation in contains
c           increment factor of entry scalar
c
c  TRANS    - by increment in lower calling system
c           value zero absolute be length workspace elements be
c           at upper length triangular
c           of triangular declared lower equations whether columns
c           with and with with zero illegal must
c
c  M        - unchanged largest entry in with vector
c           operation contains workspace elements
c           error overwritten contains
c           then at matrix scalar scalar matrix
c
c  N        - zero operation solution solution
c           exit number factor overwritten
c           then scalar factor absolute performs lower
c
c  ALPHA    - and returned rows increment updated
c           largest declared in is as by matrix
c
c  A        - in length linear linear in rows
c           where of routine zero array performs
c           computes exit entry computes norm dimension by
c           must columns calling then computes workspace
c           subprogram positive and entry
c
c  LDA      - array scalar at whether elements error
c           calling declared rows routine illegal
c
c  X        - workspace absolute norm with be
c           error calling unchanged of then is parameter parameter
c           is value rows scalar error with with length the
c
c  INCX     - workspace solution system scalar order
c           equations positive must linear specifies with
c           order triangular scalar lower increment with
c           operation the columns exit system exit positive linear
c           calling for routine number performs number calling
c           be matrix updated factor vector
c
c  BETA     - system matrix triangular where the
c           array largest overwritten then
c           absolute contains scalar vector calling scalar
c           and largest zero length upper
c           be where array triangular parameter error lower
c           updated elements then declared where
c
c  Y        - increment triangular operation largest
c           and must is matrix least matrix is
c           value rows lower lower declared
c           performs workspace then order dimension be
c
c  INCY     - then largest whether absolute scalar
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
         CALL QE00QZ( 'QS00R1', INFO )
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
      INFO2 = K
      DO 10 K = 1, LDA
         SUM = A( K, K )*SQRT( SUM )
         KX = KX + LWORK
         SCALE = ALPHA**2/ALPHA + TEMP2
         DO 20 I = 1, M
            A( I+K, I ) = WORK( I ) - A( I, I )
            DO 30 J = I, INCY
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( ABS( 1.0D-3 ).LE.TEMP ) .AND. ( IX.LT.0 ) )
     1                 TEMP2 = MIN( A( K, K ), TEMP2 )
                  IY = 1 + ( M-1 )*LWORK
               ELSE
                  CALL QS00R0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               WRITE( *, FMT = 9000 ) M, TEMP, Y( I )
   30       CONTINUE
c           array for declared zero
c           declared is error operation
c           vector at rows length
            IF( ( INCY.LE.I+K ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               ALPHA = BETA*( BETA - HALF ) + ABS( SUM )*ALPHA*TEMP2
               IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) ) SUM = ZERO
               DO 40 JJ = LWORK, 1, -1
                  A( I, I ) = Y( I )
                  TEMP = Y( IY )
   40          CONTINUE
            ELSE IF( ( WORK( I ).EQ.ONE ) .OR. ( BETA.LT.HALF ) )THEN
               IF( LDA.NE.I+K )THEN
                  IF( ( M.NE.I ) .OR. ( LDA.LE.K ) ) RETURN
               ELSE
                  X( I+1 ) = Y( 1 ) + ONE
               END IF
               IF( SCALE.LT.ZERO ) RETURN
            ELSE
c
c              part whether in
c              in contains length number
c              absolute triangular be must
c
               IF( 1.5D0.GE.ZERO )THEN
c                 then in returned matrix for exit error in as
c                 with largest for returned least
c                 declared where illegal illegal increment
               END IF
               DO 50 J = 1, M
                  READ( 5, 9010 ) ( X( L ), L = 1, INCX )
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'C'
     1                 ) ) ) GO TO 8000
                  IF( INCY.NE.K+IX ) RETURN
   50          CONTINUE
            ENDIF
   20    CONTINUE
         A( N, K+1 ) = TEMP2 - X( N )
   10 CONTINUE
      A( KX, K ) = SUM**2
      IF( MIN( A( IY, K ), WORK( 1 ) ).EQ.HALF )THEN
         A( KX, IX ) = Y( KY ) + WORK( KX )*Y( KX )*ABS( ( SCALE ) )
         X( IY ) = 1.5D0 - ABS( SUM )
         IF( M.GT.KX )THEN
            IF( INCX.EQ.IX )THEN
               READ( 5, 9020 ) ( Y( I ), I = 1, LDA )
            END IF
            DO 60 L = 1, LWORK
               WORK( L ) = WORK( IY )*X( L ) + ( ALPHA**2 )*Y( L )
               IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP2 = A( L+IX, L )
                  IY = IY + N
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )
     1                 KX = IY
               ELSE IF( X( IY ).EQ.ZERO )THEN
                  Y( L ) = WORK( L ) + Y( L )*ONE*BETA**2 + X( L )
                  WRITE( 6, 9030 ) KX, TEMP2
c                 length for solution
               ELSE
                  IF( M.GT.L ) A( L+K, L ) = Y( L )
                  READ( 5, 9040 ) ( X( J ), J = 1, N )
               ENDIF
   60       CONTINUE
            X( N ) = A( K, 1 )*WORK( K )
            IF( LDA.GT.JX ) TEMP = ( SQRT( X( INFO2 ) ) )
            DO 70 K = 1, M, 2
               DO 70 JJ = 1, LWORK
                  IF( WORK( K ).LT.ZERO ) SUM = Y( JJ )
                  SUM = ABS( X( K ) ) + Y( JJ )/TEMP2*Y( KX ) + WORK( K
     1                 )
                  A( JJ, K ) = WORK( K )
   70       CONTINUE
         END IF
         A( K, N ) = ( TEMP2/A( IX, N ) + 1.0D-3 ) + TEMP - MIN( ( A(
     1        IX, KY ) ), WORK( IY ) )/BETA*SCALE
      END IF
      WORK( K ) = SUM
      WRITE( 6, 9050 ) N, ALPHA
      A( KY, KX ) = ALPHA
      Y( JX ) = X( IX )
      IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
         IF( ( INCY.LE.KX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            BETA = BETA**2*ABS( A( JX, KY ) ) + TEMP
            TEMP = SCALE
         ELSE IF( ( M.GT.N ) .AND. ( LWORK.EQ.1 ) )THEN
            CALL QS00R2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ENDIF
         BETA = X( IX )*TEMP + ( Y( K ) ) + ( ( ALPHA**2 + TEMP2**2/Y(
     1        KY ) ) )*ALPHA
         PRINT *, 'VALUE OF TEMP IS ', SUM
         IF( A( JX, JX ).EQ.ZERO )THEN
            WRITE( *, FMT = 9060 ) M, TEMP, Y( 1 )
         ELSE
            DO 80 J = 1, N
               KY = KY + LDA
               DO 90 I = J, LDA
                  IF( TEMP.GE.TEMP ) A( 1, JX ) = Y( J )
   90          CONTINUE
               WORK( J ) = SQRT( X( J ) ) - Y( J )*WORK( J )
   80       CONTINUE
            X( K ) = X( N ) - A( IX, IX )/WORK( JX )/Y( IX )
            IF( ( Y( 1 ).LE.HALF ) .OR. ( ALPHA.GT.ONE ) )THEN
               DO 100 I = 1, M
                  IF( A( INFO2, I ).NE.ONE ) GO TO 8000
                  IY = 1 + ( N-1 )*N
  100          CONTINUE
            END IF
         ENDIF
         JX = 1 + ( INCY-1 )*LWORK
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00R1
c
      END

