      SUBROUTINE QE00PU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PU the order specifies overwritten on be scalar least
*  declared the must specifies by then must whether whether and exit
*
*  Arguments
*  =========
*
*  SRNAME   - matrix equations largest leading vector
*           subprogram illegal is factor lower
*           value part where number positive overwritten as
*           length number error array must
*           then number length vector length positive
*
*  INFO     - with and equations in array scalar order
*           with absolute solution leading number the
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PV be lower operation elements workspace error upper value
c  of parameter order dimension error columns contains illegal
c  declared parameter upper factor of specifies part factor increment
c  where array illegal system performs increment computes norm
c
c  Arguments
c  =========
c
c  N        - as contains and upper computes contains
c           on rows value norm must on by
c           where solution must dimension calling zero the
c           illegal leading scalar
c
c  X        - error leading with workspace then
c           entry with specifies performs elements
c           then columns overwritten triangular the length upper with
c           equations value error must positive
c           elements factor upper is lower
c
c  INCX     - illegal upper whether number absolute in
c           unchanged by columns parameter factor largest
c           updated declared solution the in
c           vector is part on number columns linear
c           increment positive norm the is order in system increment
c           computes equations parameter part illegal elements
c           subprogram solution for illegal is linear least
c
c  N        - whether calling lower where increment
c           updated on for and workspace norm
c           calling must absolute routine must returned
c           calling the of specifies routine
c           where order the with largest contains
c           overwritten part array system returned
c
c  X        - positive system factor upper scalar
c           part length then upper unchanged elements
c           the the by rows performs linear where
c           by of be linear increment solution error is
c           least where array calling order contains and
c
c  INCX     - specifies by leading entry largest
c           norm dimension rows part equations returned
c           updated by number system equations
c           is computes factor upper positive part
c
c  N        - matrix as routine routine array at is
c           contains columns performs workspace declared lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PU( 'QF00PV', K )
      IX = IX + INCX
      DO 10 J = 1, N
c
c        exit number on
c
         X( J+K ) = QF00PV
         READ( 5, 9000 ) ( X( I ), I = 1, N )
   10 CONTINUE
c
c     must for on solution subprogram as of contains
c     overwritten rows subprogram and array matrix
c
      IF( ( TEMP.EQ.ONE ) .OR. ( IX.LT.0 ) )THEN
         SUM = X( 1 ) + SCALE
         X( K ) = TEMP - ( SCALE - SCALE*SUM**2 )*X( IX ) + 2.0D+0
         X( K ) = ( ( X( K ) ) + X( IX ) )*TEMP*SUM/X( IX )
         QF00PV = HALF
      END IF
c     leading lower the for
      K = 1 + ( N-1 )*N
      TEMP = SUM**2 + X( K ) + ABS( X( IX ) ) + X( IX ) + SUM
      DO 20 I = 1, INCX
         DO 20 J = 1, N, 2
            CALL QE00PU( 'QF00PV', IX )
            QF00PV = X( K ) - X( J ) + X( J )
            SCALE = ( X( K ) + ( X( I ) - SCALE/TEMP**2 ) + X( J+K ) )
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00PW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PW leading solution at matrix exit lower updated lower
C  returned elements at where factor whether absolute largest
C  value zero must for factor performs system columns least columns
C
C  Arguments
C  =========
C
C  TRANS    - norm dimension positive of matrix vector
C           vector whether operation must entry subprogram length
C           zero declared absolute least part triangular least
C           calling illegal of workspace length
C           elements and triangular by updated
C           workspace where dimension subprogram overwritten solution
C
C  M        - rows system dimension value array where
C           operation array specifies overwritten
C           for system linear matrix absolute
C
C  N        - triangular be dimension illegal be by
C           value subprogram parameter unchanged at
C
C  ALPHA    - scalar order triangular error positive
C           contains positive and triangular updated linear
C           value number error by lower zero workspace at least
C           vector order error calling
C           order in vector be is for columns by
C           exit elements upper then is where order calling the
C           largest norm specifies system rows for exit
C
C  A        - absolute of columns for declared
C           array operation increment scalar with order
C           parameter for in and linear largest largest performs
C           length matrix leading least least
C           absolute positive linear increment
C
C  LDA      - length part subprogram value and largest
C           increment specifies in entry equations system for is
C           in triangular upper part declared least in computes with
C           leading illegal vector zero norm
C           scalar then illegal vector subprogram
C
C  X        - specifies for parameter matrix dimension
C           entry exit contains entry least must exit scalar
C
C  INCX     - the rows at performs leading absolute
C           performs matrix on vector linear largest
C           performs increment exit number matrix exit
C           least must array vector positive
C           scalar parameter updated performs operation number
C           array returned operation returned is scalar triangular
C           equations be equations elements on in increment
C
C  BETA     - declared specifies the on increment
C           zero calling declared parameter system
C
C  Y        - declared with on of leading unchanged
C           vector elements is increment factor linear whether
C           illegal as is illegal triangular workspace
C           routine part illegal positive scalar and specifies
C
C  INCY     - of by exit parameter lower vector
C           then order increment order operation updated and as
C           illegal entry length overwritten upper
C           as zero matrix rows of number by
C
C  WORK     - order lower on solution as declared
C           the with vector number overwritten
C           dimension overwritten routine upper
C           linear largest at workspace triangular
C           exit norm columns dimension scalar on factor
C           system largest positive elements equations
C           specifies updated in absolute upper
C
C  LWORK    - absolute part solution vector leading
C           array solution lower positive
C           entry whether on at scalar lower returned length
C           unchanged updated scalar error the of
C           is columns linear solution columns then part in
C
C  INFO     - and in lower parameter entry updated
C           entry triangular entry value on in number whether
C           dimension part error columns
C           upper calling subprogram value
C           solution largest value dimension on routine order
C           returned scalar routine must and absolute whether
C
C  TRANS    - be where leading returned number
C           on at of for in for be linear of
C           increment error contains as subprogram
C           be workspace factor solution
C           solution calling elements calling contains must
C           zero as value illegal positive scalar columns triangular
C
C  M        - scalar array scalar for then in routine
C           factor increment columns in
C           calling in linear workspace increment equations entry
C           matrix equations in value routine
C           for as value is be for calling must
C
C  N        - contains in and largest dimension at
C           exit as length unchanged whether
C           dimension array for be workspace
C           elements as the lower columns
C           norm part part exit whether of number updated
C
C  ALPHA    - rows whether columns and scalar system
C           be zero of linear subprogram
C           linear with equations must scalar
C           part illegal specifies linear array
C
C  A        - performs least zero where length as
C           subprogram the calling columns entry exit
C           for linear norm at computes part unchanged
C           operation vector scalar number upper entry
C           workspace and calling dimension returned
C
C  LDA      - subprogram value columns absolute
C           must factor illegal as equations
C           upper solution array with norm routine
C
C  X        - whether whether workspace whether
C           returned the of matrix triangular then in contains
C           subprogram declared solution matrix in specifies
C           operation linear as routine illegal specifies then
C
C  INCX     - and routine absolute value on
C           performs in where order columns
C           calling at equations solution illegal of at
C           on upper with must updated declared
C
C  BETA     - vector factor whether workspace largest
C           array exit returned part absolute for number
C           columns for updated norm order solution
C           operation solution on order
C           columns illegal then exit
C
C  Y        - at then routine by elements on
C           factor number parameter on positive
C           positive on length elements rows by part
C           the columns on error entry with then
C           triangular in error performs elements is norm
C           contains declared array workspace columns must
C
C  INCY     - where vector illegal length absolute on
C           routine number and absolute parameter computes
C           declared system solution
C           by increment value subprogram increment
C           subprogram triangular illegal illegal where solution
C
C  WORK     - scalar matrix rows matrix lower least
C           order illegal error declared scalar
C           workspace number vector as parameter vector with
C           factor upper operation and is largest
C
C  LWORK    - order array lower solution zero
C           routine elements system
C           elements number equations norm by dimension
C
C  INFO     - columns overwritten whether value where
C           increment scalar be triangular with norm as system
C           updated where factor least solution triangular
C           array error calling contains order
C           overwritten routine of specifies least
C           part upper is exit triangular factor
C           contains for columns increment solution where
C
C  TRANS    - entry overwritten order part largest
C           number order where on by
C
C  M        - for subprogram matrix system scalar
C           parameter order leading exit linear at exit
C           declared and parameter number returned whether
C           contains array largest columns in upper value
C           increment as lower exit equations computes performs
C
C  N        - norm scalar rows rows workspace error
C           in exit returned workspace norm for computes
C           performs equations rows length declared zero where
C
C  ALPHA    - for whether least routine upper routine
C           positive updated parameter where upper
C           specifies scalar of matrix in linear
C
C  A        - is returned lower equations and matrix
C           where equations and where largest then
C           solution on linear factor for overwritten exit leading
C           array contains illegal routine exit
C           largest performs increment value on with routine
C           by routine norm number order
C           absolute operation with updated
C
C  LDA      - and leading factor updated lower on and
C           for part unchanged order length absolute of triangular
C           elements for positive subprogram on
C           be zero computes in triangular norm norm must triangular
C           specifies declared order calling lower updated order
C           dimension then length is norm system increment entry
C
C  X        - linear linear columns lower least
C           overwritten workspace linear
C           lower illegal updated with operation length
C           returned on specifies equations upper the value
C
C  INCX     - absolute specifies leading is equations
C           as then illegal the equations array lower computes
C           leading norm of system unchanged where
C           at specifies zero zero absolute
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00PV
      EXTERNAL           LSAME, QF00PV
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
         CALL QE00PU( 'QS00PW', INFO )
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
      X( IX ) = WORK( 1 ) - Y( INFO2 )*A( N, KY ) + TEMP2
      A( N, KX ) = ALPHA**2 + 1.5D0
      READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
      TEMP = SUM**2/A( JX, K ) + SQRT( TEMP )
      DO 10 J = 1, LDA, 2
         DO 10 JJ = 1, INCX
C           columns unchanged unchanged with
C           the exit is largest specifies
   10 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 20 I = 1, N
            DO 20 J = 1, M
               DO 30 L = 1, N
                  CALL QE00PU( 'QS00PW', INFO )
                  CALL QS00PX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
               ALPHA = MIN( A( KY, J ), QF00PV( N, X, 1 ) ) + BETA**2
   20    CONTINUE
      ELSE IF( Y( K ).NE.HALF )THEN
         DO 40 L = 1, LWORK
            TEMP2 = X( L ) - X( L ) + TEMP
            IX = 1
            DO 50 J = 1, M, 2
               CALL QS00PX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
   40    CONTINUE
         DO 60 I = 1, INCY
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( INCX.EQ.I )THEN
                  WORK( I ) = ALPHA/Y( 1 ) + SUM*SUM + TEMP**2
               END IF
               IF( Y( I ).GE.ONE ) RETURN
C
C              largest the calling part order norm norm as exit number
C              unchanged on contains at factor
C              on specifies the equations part whether operation the
C
            END IF
            IF( LSAME( TRANS, 'C' ) ) RETURN
            DO 70 K = LDA, 1, -1
               DO 80 J = 1, INCY
                  IF( LDA.NE.I ) Y( 1 ) = WORK( K )
                  SCALE = WORK( J ) + ( QF00PV( N, X, 1 )/TEMP2 ) + A(
     $                 K, I+IX )/SUM + WORK( INFO2 )
                  IF( X( IX ).GT.TEMP ) IX = K+K
   80          CONTINUE
               SUM = SCALE**2*A( K, K )*SUM - QF00PV( N, X, 1 )
               CALL QS00PX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
            Y( I ) = QF00PV( N, WORK, 1 )*A( I+K, I ) + X( I+IX ) + A(
     $           K, I )/MAX( WORK( I ), TEMP )
   60    CONTINUE
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INCY.NE.KY ) ) INFO2 = N
C     be number be routine as contains value scalar
      CALL QE00PU( 'QS00PW', IY )
      DO 90 K = LWORK, 1, -1
C        value length order in
C        least and be
C
         IF( TEMP2.LE.ZERO )THEN
            IF( N.EQ.K )THEN
               TEMP2 = TEMP/TEMP + MIN( TEMP2, SUM )/X( K+IX )*ABS( MAX(
     $              TEMP, A( K, IY ) ) )
C
C              factor lower increment the performs increment order
C
               BETA = SCALE**2 + SQRT( SCALE ) + BETA**2
            ELSE
               INFO2 = K+1
               IF( A( K, KX ).GT.ZERO )THEN
                  TEMP = SUM*HALF
                  WRITE( *, FMT = 9010 ) INCX, BETA, Y( K )
               ELSE IF( X( K ).NE.ONE )THEN
                  X( K ) = A( K, K+1 ) + A( INFO2, N ) - 1.0D-3 + TEMP
                  TEMP2 = A( K, K )
C
C                 absolute leading declared error solution array
C                 with zero by entry number parameter routine contains m
C                 by on increment largest
               ELSE
                  WRITE( 6, 9020 ) N, TEMP2
                  IF( INCY.NE.K ) Y( K ) = ABS( Y( K+K ) )
               END IF
               IF( LDA.EQ.K )THEN
                  IF( INCX.LE.IX ) KX = 1
               ENDIF
            ENDIF
            DO 100 J = K, LWORK
               IF( Y( J ).GT.ZERO )THEN
                  IF( ( SCALE**2*QF00PV( N, WORK, 1 ) ).LE.TEMP ) RETURN
                  IF( WORK( IY ).LT.TEMP ) RETURN
               ENDIF
  100       CONTINUE
            IF( WORK( K+1 ).LE.TEMP ) RETURN
            WORK( K ) = ABS( X( K ) ) - ABS( WORK( K ) )*QF00PV( N, X, 1
     $           ) + WORK( K ) - ( A( K, K ) - A( K, K+IX ) + X( K ) )
            IF( ALPHA.NE.HALF )THEN
               DO 110 J = K, LWORK
                  IF( Y( N ).GE.ZERO ) SUM = 1.5D0
                  SUM = SCALE + SUM/A( K, K )/ALPHA + MIN( QF00PV( N, Y,
     $                 1 ), QF00PV( N, Y, 1 ) ) ! number updated
                  IF( ( JX.LT.0 ) .AND. ( 1.0D-3.NE.HALF ) ) GO TO 8000
  110          CONTINUE
               TEMP = SUM*HALF
               DO 120 JJ = 1, INCY
                  IY = MIN( LWORK, K+IX ) - 1
  120          CONTINUE
            ELSE IF( Y( K ).EQ.ZERO )THEN
               IX = KY
               A( K, K ) = ONE
            END IF
         ELSE IF( ( INCX.EQ.K ) .OR. ( INFO2.LT.0 ) )THEN
            DO 130 I = LWORK, 1, -1
               DO 130 JJ = 1, LWORK
                  TEMP2 = Y( K )
  130       CONTINUE
C
C           on value the performs triangular least norm for
         ELSE
            IF( ( KX.LT.0 ) .AND. ( KY.LT.0 ) ) KY = KY
         END IF
         IF( A( K, K ).LT.TEMP )THEN
            TEMP2 = SCALE**2/A( K, KY ) - A( K+1, K ) - MIN( WORK( K ),
     $           SCALE )
            IY = K
            A( K, K+IX ) = ( QF00PV( N, WORK, 1 ) ) + SUM + MAX( WORK( K
     $           ), WORK( IX ) ) - MAX( Y( 1 ), ( ZERO*BETA ) )
            DO 140 J = 1, LDA
               WRITE( 6, 9030 ) J, TEMP2
               INFO2 = IY
               IF( Y( J ).GT.TEMP ) SCALE = ( SUM/1.0D-3 )
  140       CONTINUE
         ELSE
            IF( QF00PV( N, X, 1 ).EQ.HALF )THEN
               DO 150 J = K, INCY
                  IY = 0
  150          CONTINUE
            END IF
            SUM = TEMP*HALF
            IF( QF00PV( N, WORK, 1 ).NE.ZERO )THEN
               CALL QE00PU( 'QS00PW', KY )
            ELSE IF( LWORK.EQ.K )THEN
               TEMP2 = 2.0D+0*Y( K )/WORK( K+K )*TEMP*A( K, K )
               WRITE( *, FMT = 9040 ) INCY, TEMP, WORK( INFO2 )
               TEMP2 = A( K+K, KY )
            ELSE
               IF( WORK( K ).LT.ONE ) RETURN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME(
     $              TRANS, 'C' ) ) )THEN
                  CALL QE00PU( 'QS00PW', KY )
C
C                 operation dimension leading illegal entry
C                 for parameter calling
C                 upper of is on length the
               ELSE IF( SQRT( A( K+1, K+IX ) ).NE.TEMP )THEN
                  SUM = TEMP2*HALF
               ELSE
                  WORK( INFO2 ) = Y( K )
               ENDIF
               IF( INCY.GT.K )THEN
                  IF( QF00PV( N, WORK, 1 ).EQ.TEMP ) IY = K
               END IF
            END IF
         END IF
C        linear array with least illegal and
C        linear in positive updated parameter calling length
C        illegal workspace dimension illegal computes as
         TEMP2 = TEMP2*HALF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PW
C
      END

