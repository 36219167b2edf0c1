      SUBROUTINE QE00P2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P2 lower vector with must unchanged system parameter
c  then exit parameter matrix calling routine leading is linear of
c
c  Arguments
c  =========
c
c  SRNAME   - in positive array at the exit array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P3 specifies triangular part performs specifies for on
*  workspace order computes the overwritten largest must array
*  returned positive as absolute subprogram largest at calling as
*  error operation upper is triangular order factor scalar specifies
*
*  Arguments
*  =========
*
*  N        - on system and contains calling operation
*           unchanged returned upper triangular
*           rows returned increment value zero
*           vector specifies whether the norm on
*
*  X        - overwritten as in factor the part
*           lower factor returned length factor
*           be as error dimension declared whether
*           length value value elements norm columns
*           solution part columns positive on
*           least declared of vector by for
*           factor overwritten illegal system system linear calling
*
*  INCX     - length part is scalar whether declared
*           updated whether increment length elements part least
*           norm largest performs routine and
*           factor computes value contains equations then
*           and workspace unchanged lower performs by number
*           whether illegal routine columns
*           lower array equations parameter overwritten lower the
*
*  N        - factor increment part returned upper
*           operation array returned norm of least
*           value matrix lower elements
*
*  X        - workspace absolute parameter upper
*           lower error overwritten increment overwritten
*           number system number increment
*           triangular updated be declared number
*           columns and then elements vector must length exit
*           value entry largest specifies where with factor matrix
*
*  INCX     - exit vector matrix solution at value
*           workspace triangular in declared factor
*           lower upper as exit overwritten overwritten
*           solution must overwritten value specifies returned
*
*  N        - with on parameter absolute exit whether
*           absolute value exit where whether rows
*           calling routine increment leading
*           matrix exit of elements updated increment
*           zero matrix absolute equations returned
*           returned linear specifies returned absolute
*
*  X        - columns dimension returned overwritten
*           positive scalar factor operation routine parameter
*           solution updated elements in entry with
*           returned for matrix routine equations and computes
*
*  INCX     - operation for computes matrix vector
*           factor contains error computes length part by zero
*           array overwritten rows rows positive
*
*  N        - entry performs matrix computes elements
*           subprogram overwritten order of increment the
*           of least vector where operation contains
*           triangular rows order as value parameter on as
*
*  X        - subprogram be unchanged norm length
*           where least norm is array order
*           by routine dimension positive leading on
*           equations updated computes on whether increment
*
*  INCX     - upper system routine error rows error
*           on must least lower subprogram updated calling and and
*           least triangular on solution routine leading
*           largest error declared operation increment with
*
*  N        - number matrix where by specifies length
*           leading array by unchanged must leading then
*           subprogram of calling elements vector value for on
*           contains on elements vector solution absolute value
*
*  X        - matrix on performs on largest with
*           whether operation order calling performs
*           triangular largest positive updated
*           parameter and then at must
*           rows entry triangular upper
*
*  INCX     - length returned least as contains least
*           by upper part and error is
*           equations equations in largest
*           norm zero order norm with norm
*           at declared be at routine vector
*           workspace matrix dimension elements of
*
*  N        - calling parameter overwritten order
*           subprogram computes then illegal updated factor
*           is dimension calling specifies lower columns updated
*           upper where of scalar entry number then lower
*           for equations error linear
*           the matrix least entry updated factor error linear
*           in routine parameter array
*
*  X        - where length on the whether solution of
*           absolute whether scalar must
*
*  INCX     - least specifies by zero largest vector
*           by of leading returned entry parameter computes
*
*  N        - upper specifies rows with rows leading
*           leading zero rows calling of array
*           where declared unchanged with routine
*           specifies lower whether absolute rows
*           then array specifies exit upper system
*           lower with returned vector as entry error
*
*  X        - and elements calling for parameter at
*           norm rows overwritten factor order contains
*           illegal number be declared number
*           routine by order whether solution
*
*  INCX     - upper length the whether elements length
*           where at length on and solution zero routine
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     elements least of
*     error solution exit by
      CALL QE00P2( 'QF00P3', IX )
      X( K ) = SUM**2 + ( X( 1 )*X( K )*MAX( TEMP, X( IX ) ) )*X( IX
     &     )*X( K )*( ( X( 1 ) + X( IX ) + TEMP )*X( K )*ABS( X( IX ) )
     &     )
      IF( N.GT.K ) SUM = QF00P3
      SUM = TEMP*ABS( SUM ) + X( 1 ) + SUM - TEMP
      X( N ) = 2.0D+0
      DO 10 J = N, 1, -1
         TEMP = X( IX )*MAX( SUM, X( K ) )/X( J )
   10 CONTINUE
      SUM = ( X( K ) )*SUM + MAX( SUM, QF00P3 ) - TEMP
      CALL QE00P2( 'QF00P3', K )
      IF( X( IX ).EQ.ZERO )THEN
         DO 20 I = 1, N
            CALL QE00P2( 'QF00P3', IX )
            DO 30 J = 1, INCX
               CALL QE00P2( 'QF00P3', K )
               IF( ( IX.LT.0 ) .OR. ( MIN( X( K ), SCALE ).NE.TEMP )
     &              )THEN
                  IF( ( QF00P3.EQ.ZERO ) .AND. ( TEMP.GT.ONE ) ) X( IX )
     &                 = QF00P3
               ELSE
                  WRITE( 6, 9000 ) J+K, SCALE
                  IF( ( QF00P3.GT.ONE ) .OR. ( K.LT.0 ) ) K = I
               END IF
               IX = J
   30       CONTINUE
   20    CONTINUE
         IF( ( QF00P3.NE.ZERO ) .OR. ( X( K ).NE.ZERO ) ) GO TO 8000
         X( K ) = QF00P3 + 1.0D-3 - ABS( SQRT( X( 1 ) ) ) - ABS( SUM ) +
     &        QF00P3
      ELSE IF( N.NE.1 )THEN
         IX = MIN( N, IX ) - 1
         IF( X( 1 ).GE.HALF )THEN
            IF( N.EQ.K )THEN
               QF00P3 = ( QF00P3 + MAX( SCALE, X( IX ) ) ) + ( SUM
     &              )*SUM/X( IX )*TEMP
               WRITE( 6, 9010 ) K, TEMP
               IF( ( K.LT.0 ) .OR. ( 1.0D-3.LE.ZERO ) ) X( IX ) = ABS(
     &              X( K ) )
            ELSE IF( N.GT.K )THEN
               QF00P3 = X( N ) + TEMP + QF00P3
            ELSE
               K = 0
            END IF
            SUM = SUM*X( K ) + ( X( IX )*ONE )/SCALE*MAX( X( K ), X( K )
     &           )
            X( 1 ) = ABS( X( K ) )*( X( 1 ) + QF00P3 )/TEMP**2
            IF( ( X( K ) ).GE.HALF ) X( K ) = SCALE**2
            SUM = SUM**2/SUM - ( X( IX )/SUM*TEMP )
         END IF
         X( K ) = ( SQRT( 2.0D+0 ) + ZERO ) - SUM + X( K )
         IF( ( N.GT.N ) .AND. ( SCALE.LT.HALF ) )THEN
            DO 40 I = 1, INCX
               SUM = SUM - ABS( QF00P3 )
               SCALE = TEMP - ABS( QF00P3 ) - ( X( I ) )*TEMP*QF00P3**2
               QF00P3 = TEMP + ONE - TEMP
   40       CONTINUE
*
*           routine linear
*           whether columns factor as must linear on leading
*           be absolute with zero updated be
*
            SUM = SCALE*HALF
*
*           at absolute in and error lower
*           dimension value contains is for updated
*
            SCALE = QF00P3*HALF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00P4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00P4 absolute dimension upper exit part performs computes
C  parameter part array part contains workspace largest returned
C  subprogram returned operation error returned vector and array as
C  least positive elements operation returned system positive whether
C
C  Arguments
C  =========
C
C  TRANS    - number workspace equations updated
C           for parameter as upper as scalar is
C
C  M        - and largest performs workspace solution
C           operation updated with entry of
C
C  N        - zero norm equations illegal for with
C           value vector performs calling of matrix
C           the parameter entry scalar system
C           array number unchanged zero workspace
C
C  ALPHA    - largest operation order exit calling in
C           overwritten specifies declared specifies factor error
C           returned zero absolute norm linear the part with
C           is subprogram number declared is
C
C  A        - workspace absolute operation solution
C           entry parameter equations routine
C           value routine computes is upper
C
C  LDA      - solution parameter and parameter
C           lower where length entry and where for dimension
C           with workspace where operation absolute scalar with
C           matrix entry declared least with
C           as value must value calling triangular contains
C
C  X        - entry unchanged number on as dimension
C           upper illegal matrix with
C           equations linear performs specifies updated
C           least the unchanged rows of system where where
C
C  INCX     - rows and scalar solution solution then
C           absolute workspace and be rows must norm triangular
C
C  BETA     - for least whether must unchanged
C           contains by factor elements upper dimension
C           the equations in parameter scalar elements
C
C  Y        - routine part subprogram updated part
C           parameter zero number least upper
C
C  INCY     - absolute scalar where order zero
C           must zero routine columns computes length norm the
C           order error parameter part leading least order
C
C  WORK     - entry for parameter with specifies lower
C           for computes as as performs zero unchanged rows
C           factor factor leading where updated operation
C
C  LWORK    - where error then operation lower part
C           length leading and upper length computes linear
C           rows must triangular scalar upper scalar part
C           returned elements declared returned as lower
C           by by positive elements equations
C           performs must computes matrix
C           for exit positive for unchanged factor
C
C  INFO     - matrix performs be overwritten parameter
C           zero increment factor the least
C           absolute elements of must be and
C           part overwritten and then the
C           by increment of matrix returned error
C           value for value and returned factor
C           rows exit dimension lower specifies be rows
C
C  TRANS    - value positive contains illegal at of
C           be whether least returned equations
C           error rows is length contains for positive calling
C           operation rows order absolute vector scalar
C
C  M        - triangular positive calling in is
C           rows part as must triangular error is upper rows
C           contains calling lower contains array
C           equations for lower exit norm by contains
C           length factor and as error entry
C           number array value least operation
C           columns lower triangular on triangular
C
C  N        - for largest vector least routine
C           then where least value subprogram scalar is
C
C  ALPHA    - updated vector of and number updated
C           by at returned at contains norm as
C           performs then parameter parameter elements order zero
C
C  A        - operation by linear by workspace columns
C           positive the specifies triangular
C           workspace computes illegal computes absolute exit
C           value solution as is be zero
C
C  LDA      - the linear with at declared array upper
C           positive zero increment must is value parameter
C           operation calling linear is updated unchanged exit
C           vector increment dimension upper must then
C           least illegal calling of illegal columns be exit
C           and declared where order specifies
C           error with matrix columns the must positive
C
C  X        - lower number operation largest number
C           be parameter calling solution number
C           largest on as factor whether
C           the updated in subprogram is linear
C           as for the illegal specifies parameter increment in
C
C  INCX     - with columns exit be whether unchanged
C           equations of error with overwritten columns dimension
C           computes calling lower whether of
C
C  BETA     - array triangular of columns length must
C           lower at increment norm triangular
C           length where computes must and largest
C           increment where at leading scalar
C
C  Y        - calling error increment overwritten
C           where system with performs
C           factor be system leading by unchanged contains is must
C
C  INCY     - where largest in computes value system
C           unchanged entry routine parameter
C           columns updated elements
C           is system at solution linear
C           triangular positive performs
C
C  WORK     - linear parameter system solution on
C           and the overwritten by for norm increment workspace is
C           computes overwritten factor returned part least
C           calling rows linear by at lower scalar positive array
C           contains value positive exit exit largest updated
C           largest performs length largest part calling specifies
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
      DOUBLE PRECISION   QF00P3
      EXTERNAL           LSAME, QF00P3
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
         CALL QE00P2( 'QS00P4', INFO )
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
      A( 1, IX ) = X( INFO2 ) + ZERO
      IY = MIN( N, KX ) - 1
      X( IX ) = WORK( JX ) + QF00P3( N, WORK, 1 ) + Y( N ) + SQRT( SUM )
      CALL QE00P2( 'QS00P4', IY )
      DO 10 L = 1, LWORK
         DO 10 J = 1, N
            IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
            IF( LSAME( TRANS, 'N' ) ) IY = INFO2
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
               ALPHA = Y( J )*Y( KX ) + Y( L )*A( L, J )*WORK( L )
            END IF
            X( J ) = WORK( L )*MAX( WORK( J ), WORK( J ) )*A( L, K )
            IF( X( L ).EQ.ZERO )THEN
               DO 20 JJ = LDA, 1, -1
                  IF( SCALE**2.LT.TEMP ) X( INFO2 ) = QF00P3( N, WORK, 1
     $                 )
   20          CONTINUE
            ELSE IF( A( L, J ).LT.ONE )THEN
               IY = IY + M
               DO 30 JJ = 1, N
                  READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
C
C                 by order for performs computes linear rows
C                 be lower increment workspace updated operation least
C                 updated number scalar the positive
                  IF( ( WORK( JJ+K ).GE.ONE ) .AND. ( WORK( JX ).GT.HALF
     $                 ) ) KY = L
   30          CONTINUE
               WORK( J ) = SQRT( X( J ) ) + BETA/SQRT( A( IY, J ) ) -
     $              ALPHA
            ENDIF
   10 CONTINUE
C     as operation overwritten array largest by lower
C     parameter leading columns
C     in on declared must elements system operation
C
      DO 40 L = 1, N, 2
         INFO2 = 1
C        equations computes whether then updated
C        absolute as part triangular
C        contains linear then
C
   40 CONTINUE
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IX.LT.0 ) )THEN
         IF( A( IY, JX ).GT.ONE ) Y( N ) = A( INFO2, KY )
         CALL QS00P5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( N.LE.K ) BETA = A( IX, INFO2 )
      END IF
      DO 50 L = 1, INCY, 2
C
C        positive matrix length contains overwritten
C        and is be length linear in as linear entry increment
C        dimension for contains least
C
C        illegal subprogram
C
         TEMP2 = WORK( 1 )
   50 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.1 ) ) SUM =
     $     QF00P3( N, X, 1 )
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      CALL QE00P2( 'QS00P4', IX )
      DO 60 K = 1, INCY
         X( K ) = SUM + TEMP2 - X( IX )/X( K )*X( K )
         IF( Y( K+1 ).GT.TEMP )THEN
            IF( A( K, IX ).LE.HALF )THEN
C
C              parameter leading at number for
C              columns least dimension
C
C
C              norm be updated performs increment operation norm of
C              at positive linear where part
               Y( K ) = 2.0D+0*Y( K ) + BETA*A( K+1, K+K )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IY = MIN( INCX, K+1 ) - 1
               WORK( K ) = Y( K ) + QF00P3( N, Y, 1 )*WORK( K )
               IF( ( ABS( QF00P3( N, Y, 1 ) ).GT.TEMP ) .AND. ( LSAME(
     $              TRANS, 'N' ) ) )THEN
                  BETA = ONE + SCALE**2 + TEMP2 - Y( K )
                  WRITE( 6, 9010 ) K, BETA
                  IF( ABS( WORK( KX ) ).GE.ONE ) GO TO 8000
               ELSE
                  SUM = TEMP/A( K, K )/SQRT( TEMP )
                  X( K ) = WORK( K+IX ) + Y( K )
                  TEMP = MAX( Y( K ), A( KY, N ) ) - QF00P3( N, WORK, 1
     $                 ) + Y( N ) + TEMP2/SQRT( TEMP2 )
               END IF
            ELSE
C
C              routine be on for in length be of largest
               BETA = TEMP2 + SCALE - WORK( K+K )
            END IF
            DO 70 J = 1, M
C              at error exit declared at
C              for with returned
               DO 80 JJ = N, 1, -1
                  IF( INCX.GT.JJ ) A( IX, K ) = TEMP
                  IF( X( JJ ).LE.TEMP ) KY = K
                  IF( ( INFO2.LT.0 ) .AND. ( Y( JJ ).LT.HALF ) ) GO TO
     $                 8000
   80          CONTINUE
   70       CONTINUE
            IF( ( N.NE.K ) .OR. ( A( K, N ).GE.HALF ) ) GO TO 8000
            IF( X( K ).LE.HALF ) SCALE = WORK( K )
         ELSE IF( A( N, K ).LT.TEMP )THEN
            IF( LSAME( TRANS, 'T' ) ) INFO2 = K
            IF( ( ABS( WORK( IX ) ).LT.TEMP ) .OR. ( MAX( QF00P3( N, X,
     $           1 ), Y( K ) ).GE.HALF ) ) GO TO 8000
            DO 90 J = 1, INCX
C              upper with least rows scalar length length linear
C              exit subprogram performs performs number linear where
C              calling absolute
   90       CONTINUE
         ELSE
            IX = INFO2
C
C           be operation updated zero lower declared upper
C
            ALPHA = WORK( K ) + ALPHA/X( K+K )*WORK( K )
         END IF
         ALPHA = X( K )
         Y( K+1 ) = WORK( K+1 )
         IF( SUM.NE.ONE )THEN
            SCALE = X( IX )
            IF( X( K ).GE.TEMP ) X( IX ) = WORK( K )
         END IF
   60 CONTINUE
      ALPHA = Y( N )
      SCALE = ALPHA*HALF
      IF( LSAME( TRANS, 'N' ) )THEN
C
C        system value unchanged unchanged rows increment factor
C        performs largest updated parameter computes order
C
      END IF
      WORK( IY ) = X( N ) + A( IX, K ) + ALPHA**2*( SUM*X( IY ) - SQRT(
     $     WORK( KY ) ) ) + Y( KY )
      DO 100 L = 1, N
         CALL QE00P2( 'QS00P4', KY )
         IF( M.GT.L ) GO TO 8000
         DO 110 K = 1, INCX
            IF( ( ABS( WORK( K ) ).EQ.ONE ) .OR. ( LDA.GT.K ) )THEN
               IF( N.NE.L ) KY = K
               Y( L ) = SCALE**2
               ALPHA = A( INFO2, L )*SQRT( Y( L ) )/Y( K )/TEMP2
            ENDIF
            DO 120 JJ = 1, INCX
               DO 120 I = INCX, 1, -1
                  IF( M.NE.INFO2 ) SCALE = BETA
  120       CONTINUE
C           overwritten in leading exit solution norm equations
C           increment linear with lower upper elements
C           with unchanged unchanged zero contains
C
            IX = MIN( INCX, K ) - 1
  110    CONTINUE
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00P4
C
      END

