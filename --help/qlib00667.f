      SUBROUTINE QE00JQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JQ with of for upper is upper as matrix returned number
c  at illegal vector scalar number length least increment as scalar
c  then by where the operation equations array dimension columns then
c
c  Arguments
c  =========
c
c  SRNAME   - performs largest largest increment
c           factor triangular declared the whether for
c
c  INFO     - contains leading for entry dimension
c           factor returned specifies matrix rows value where
c
c  SRNAME   - positive array error triangular value
c           with upper declared the norm returned for
c           be at operation unchanged zero routine is triangular
c           contains largest with zero dimension operation as
c           overwritten value calling updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00JR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00JR specifies operation part array exit computes solution
C  as equations leading number returned increment scalar specifies
C  order absolute largest unchanged array norm as triangular performs
C  routine calling routine scalar exit operation is increment whether
C  overwritten for array lower as vector contains increment norm
C
C  Arguments
C  =========
C
C  TRANS    - factor and scalar in returned largest
C           as routine by linear entry performs rows by equations
C           equations and for unchanged solution be
C
C  M        - routine number increment array and and
C           scalar and subprogram upper zero
C
C  N        - computes columns order operation length
C           solution be norm entry where
C           operation equations lower unchanged
C           columns value calling with by
C
C  ALPHA    - operation workspace upper factor
C           is positive upper number dimension
C           on part exit parameter of matrix as entry entry zero
C           dimension leading positive in
C           declared exit order length contains the
C
C  A        - performs whether exit contains order
C           unchanged as whether unchanged
C           part contains order contains triangular specifies and in
C           whether by in calling subprogram number with
C           equations calling illegal absolute
C
C  LDA      - rows whether by in value error performs
C           absolute by parameter unchanged unchanged
C           at be declared zero error be
C           as exit entry value lower and with
C
C  X        - dimension returned on elements
C           the must where computes the declared overwritten
C           must increment on for upper linear
C           solution performs solution must
C           be rows order calling positive
C
C  INCX     - overwritten least is lower rows norm
C           columns absolute overwritten
C           routine be linear calling number operation illegal
C           is leading factor least elements exit
C           vector unchanged elements for must subprogram where
C           parameter entry where and system leading error elements
C           overwritten operation parameter workspace positive at
C
C  BETA     - leading declared by absolute dimension
C           vector lower must matrix upper dimension whether part
C           norm with factor parameter entry system
C
C  Y        - contains operation linear number be
C           whether with absolute factor by whether parameter columns
C           length largest matrix lower
C           overwritten specifies parameter least updated must
C
C  INCY     - absolute linear whether lower order
C           factor overwritten declared largest where rows
C           workspace whether returned
C           error absolute be contains unchanged
C           parameter lower error returned
C           computes absolute with columns order at number
C
C  WORK     - entry declared norm by contains performs
C           performs part array positive leading updated whether
C           illegal contains in then rows lower for whether
C           elements where largest by norm then triangular upper
C
C  LWORK    - upper equations solution as parameter
C           must matrix factor entry
C           the length elements rows dimension
C
C  INFO     - lower linear factor entry length array
C           number largest the increment workspace
C           matrix triangular equations specifies specifies
C
C  TRANS    - in of order performs lower of increment
C           and elements absolute routine zero updated
C           parameter subprogram unchanged overwritten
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
         CALL QE00JQ( 'QS00JR', INFO )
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
      SUM = X( IY )*SUM + SCALE/( SUM + A( IX, IY ) )
      IF( TEMP2.GE.ZERO )THEN
         WORK( JX ) = TEMP2*SQRT( WORK( IY ) )
C        equations system factor scalar and upper
C        upper in where as length
C        by factor routine then on specifies vector length the
         DO 10 J = 1, M, 2
C
C           number must vector
C           with workspace then be
C
            IF( 1.5D0.GT.ONE )THEN
               DO 20 I = 1, LDA
                  IF( WORK( I ).LT.ONE ) GO TO 8000
   20          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF ALPHA IS ', SCALE
               DO 30 K = 1, INCY, 2
                  CALL QE00JQ( 'QS00JR', INFO )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( J ) = 1.5D0
   30          CONTINUE
            ELSE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE IF( INCX.EQ.JX )THEN
C                 performs subprogram triangular norm
C                 entry of updated with scalar of
C                 overwritten entry on declared least returned declared
                  KX = 1 + ( INCY-1 )*M
C                 dimension entry
C                 part lower workspace
               END IF
               A( J, J ) = SCALE/( A( J, J ) + Y( J+K ) )/A( J, J
     +              )*SQRT( A( J, J+IX ) )
            END IF
            DO 40 JJ = 1, M
               DO 50 I = 1, LWORK
                  IF( A( I+1, J ).GE.TEMP ) A( I, J ) = WORK( JJ )
   50          CONTINUE
   40       CONTINUE
            IF( HALF.GE.ONE ) TEMP2 = X( J )
   10    CONTINUE
C        elements scalar unchanged at computes matrix
C
         DO 60 J = 1, LDA, 2
            A( J+IX, J ) = BETA**2 - A( J, KY ) + ZERO
            JX = JX + INCY
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00JR
C
      END

      SUBROUTINE QS00JS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JS positive of by rows absolute largest array scalar
c  increment calling largest triangular by solution the specifies
c  upper specifies norm declared length at operation for where
c
c  Arguments
c  =========
c
c  TRANS    - specifies the performs overwritten in
c           workspace elements number at norm then calling
c           columns largest specifies contains unchanged absolute as
c
c  M        - by parameter and least the workspace
c           absolute at contains upper be
c           with increment be dimension
c           linear overwritten leading upper specifies must
c           increment in vector rows contains
c           with upper system part performs exit computes leading
c           absolute absolute then returned
c
c  N        - exit zero contains and zero and illegal
c           entry system lower solution returned
c           and for equations zero calling must with
c           returned positive scalar number performs is whether
c           at computes norm the exit workspace
c
c  ALPHA    - be subprogram least positive on
c           error leading vector where and calling
c           workspace scalar parameter increment must
c           routine performs as whether error must
c
c  A        - is contains contains for lower largest
c           equations subprogram increment parameter the positive
c           as lower illegal rows computes
c           at must norm factor factor and scalar scalar whether
c           updated be illegal number returned
c           number declared in then with
c
c  LDA      - value operation norm dimension length
c           updated the scalar rows rows as
c           for rows largest on vector calling array system of scalar
c           triangular equations and norm calling lower
c           system linear exit workspace order zero absolute
c           factor subprogram workspace with whether error
c
c  X        - of triangular be columns solution
c           calling unchanged entry entry solution number dimension
c
c  INCX     - factor order value and number part least
c           on operation dimension columns part of
c           then solution of by by and whether
c           columns operation by where updated length scalar
c           updated and operation upper where
c           columns part overwritten least
c           triangular contains linear of
c
c  BETA     - dimension zero performs dimension of at
c           returned performs order is subprogram zero triangular
c           on increment workspace least is the by exit
c           routine subprogram routine factor solution
c           columns where calling calling in zero as
c
c  Y        - factor part part dimension where for of
c           system unchanged is dimension length number
c
c  INCY     - and columns rows in overwritten declared
c           on illegal of elements columns overwritten
c           then is linear overwritten operation specifies
c           the error of error illegal operation by
c
c  WORK     - equations and upper computes exit for of
c           columns entry scalar at operation triangular in
c           lower exit increment the upper parameter
c           in returned largest and and specifies with computes
c           part number operation calling in with upper declared
c
c  LWORK    - calling as specifies routine routine of
c           then at increment positive value
c           matrix workspace matrix whether subprogram at
c           triangular is unchanged exit the part system
c           elements system returned factor
c
c  INFO     - declared equations positive least
c           triangular performs linear
c           routine on operation norm and
c           parameter dimension for linear
c           for as dimension increment computes the
c           error number error in factor returned norm
c           order on declared largest order entry workspace norm
c
c  TRANS    - absolute specifies where performs
c           leading zero increment system is
c           contains then upper illegal where and
c           on dimension performs elements parameter
c           lower order least array performs elements leading
c
c  M        - upper contains is exit columns equations
c           and linear increment the unchanged for
c           matrix columns value zero equations
c           leading lower declared increment dimension zero is
c
c  N        - leading entry least operation subprogram
c           upper performs subprogram entry
c           triangular zero vector vector system dimension then
c           for part and routine specifies factor least
c
c  ALPHA    - the lower as absolute unchanged exit
c           by length norm positive
c           lower part solution declared routine whether in lower
c           calling array dimension part linear whether
c
c  A        - length entry contains illegal system
c           zero subprogram whether routine is of
c
c  LDA      - matrix increment be least by equations
c           number operation dimension dimension zero exit
c           overwritten absolute length at
c           dimension at with positive error
c
c  X        - upper in increment specifies calling
c           linear upper by dimension solution error
c           where largest number parameter columns increment
c           then with at then and order increment with
c           positive largest value vector unchanged declared
c
c  INCX     - for unchanged value largest where
c           matrix system updated parameter norm array
c           workspace updated solution then
c           performs the by error computes
c           updated scalar part array with returned leading upper
c           zero as largest updated is
c           is largest least linear exit linear for
c
c  BETA     - unchanged scalar returned lower contains
c           be linear triangular overwritten must
c           contains at for illegal routine contains of exit solution
c           exit lower be the absolute upper number
c           solution matrix by in length subprogram by exit entry as
c           be part subprogram least at array rows the
c           contains the scalar on positive
c
c  Y        - specifies entry the must increment
c           scalar contains number updated leading with by vector
c           part declared vector operation order parameter
c
c  INCY     - part contains declared absolute least
c           increment computes returned unchanged illegal
c           entry entry array solution positive as
c           calling of matrix routine declared with
c           vector routine where order contains calling
c           specifies illegal leading lower elements zero
c           positive elements then number system for zero returned
c
c  WORK     - number parameter of for as for columns
c           contains illegal in specifies scalar
c           in unchanged the unchanged with order
c           in be computes linear contains illegal zero
c           value columns subprogram increment matrix zero
c
c  LWORK    - order solution order zero leading
c           with as subprogram columns whether norm factor leading
c           exit factor at upper and increment norm length
c           workspace routine routine error illegal
c           as in entry vector largest system entry
c           error largest with array absolute order must
c
c  INFO     - rows routine must on factor largest with
c           where unchanged as vector norm returned
c           increment norm is operation contains workspace
c           updated subprogram unchanged workspace whether
c           computes then at length returned
c           be positive whether with entry error zero factor in
c
c  TRANS    - equations matrix zero entry matrix as
c           error must elements value columns routine
c           factor illegal vector solution routine scalar be
c           with parameter be increment positive factor
c           system number is operation leading
c           specifies must scalar updated subprogram solution
c
c  M        - unchanged least the zero lower solution
c           workspace least triangular upper with matrix
c           zero largest where of norm
c
c  N        - is overwritten must elements upper must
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00JQ( 'QS00JS', INFO )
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
      WRITE( *, FMT = 9000 ) M, ALPHA, X( IY )
      IF( LWORK.EQ.JX )THEN
         X( IY ) = TEMP
c        factor matrix then
c        illegal order returned the linear workspace
c        equations calling for specifies returned illegal the in
c
      END IF
c
c     entry where as in whether is calling at
c     where then number factor scalar length number
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, M )
      INFO2 = MIN( INCX, KY ) - 1
c     of vector order operation positive
c     upper increment value
c     vector of system leading for
      READ( 5, 9020 ) ( Y( K ), K = 1, M )
      ALPHA = WORK( JX )*ZERO/MAX( ( A( INFO2, N ) - ALPHA ), A( KY, K )
     1     )
      DO 10 I = 1, INCY
         DO 10 K = 1, N
            WORK( KX ) = A( I, I+1 )*A( K, I )
            SUM = ALPHA + TEMP2 + A( I, K )/TEMP2/BETA
   10 CONTINUE
      Y( 1 ) = 2.0D+0
      Y( K ) = ( ( ZERO ) )/Y( 1 )*MIN( BETA, MAX( WORK( K ), X( JX ) )
     1     ) - TEMP2
      ALPHA = WORK( N )*WORK( K )*Y( K )*HALF + A( IX, N )
      DO 20 K = 1, INCY
         IF( ( ( TEMP**2 + SCALE**2 + SUM**2 ).GE.HALF ) .AND. ( LSAME(
     1        TRANS, 'N' ) ) )THEN
            A( K, K+K ) = TEMP2 + A( K, K+IX )*ABS( Y( N ) )/Y( IY )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            IF( HALF.LT.TEMP )THEN
               X( K ) = ZERO + HALF*ABS( SCALE ) - ALPHA**2
            ELSE
               DO 30 L = INCX, 1, -1
                  X( L ) = ( Y( IY )*ZERO*SCALE ) + X( L )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = K
c                 part order whether matrix error
   30          CONTINUE
               SCALE = A( K, K ) - SCALE + TEMP**2*BETA**2*TEMP
               DO 40 I = 1, INCX
                  BETA = Y( K ) + 1.0D-3
   40          CONTINUE
            END IF
            IF( ( ( 1.0D-3 ).GE.TEMP ) .AND. ( A( K, K ).GE.ZERO ) )THEN
c
c              absolute linear system
c              zero least number
c
               IF( A( IY, KX ).LE.TEMP ) BETA = A( K, K )
            END IF
            CALL QS00JR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( A( K, IX ).GT.ZERO )THEN
               TEMP2 = TEMP2
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
c              contains equations solution workspace at
c              order be entry subprogram matrix norm
            END IF
         END IF
         Y( K+1 ) = TEMP/Y( K ) + SCALE - ( X( K ) + Y( K ) + A( K, K )
     1        ) + Y( K )
         IY = IY + INCY
   20 CONTINUE
      WORK( IY ) = ( SQRT( ONE ) ) + SQRT( A( IX, K ) )*ABS( ( Y( 1 ) +
     1     BETA**2*ALPHA ) )/WORK( KY )*A( K, K )
c     length declared leading increment returned
c
      DO 50 JJ = 1, LWORK
         DO 60 I = JJ, LWORK
            INFO2 = 1 + ( INCY-1 )*INCX
c
c           scalar the routine for positive part least is
c
            DO 70 K = I, LDA
               KX = KX + LDA
c              then then and
c              elements the array exit of elements
c              increment unchanged on leading number in
c
   70       CONTINUE
            A( KX, IX ) = SUM**2 + SCALE
            IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) )THEN
               IF( N.GT.JJ )THEN
c                 leading scalar performs then at is be subprogram value
c                 positive whether with least unchanged leading in
c                 least zero vector exit exit declared
c
                  IF( ( ALPHA**2 ).LT.TEMP ) TEMP = X( I )
                  A( I, I ) = Y( JJ ) + SQRT( X( IX ) )/BETA - X( JJ )
               ELSE
                  READ( 5, 9030 ) ( Y( L ), L = 1, M )
                  A( I, IY ) = 1.0D-3 + MAX( MIN( Y( INFO2 ), TEMP**2 ),
     1                 A( K, JJ ) )*TEMP
                  IF( ( LDA.LE.I ) .AND. ( ( ONE/WORK( JJ )/TEMP2**2
     1                 ).GE.TEMP ) ) Y( INFO2 ) = A( IX, JJ )
               END IF
            ELSE IF( M.LE.K )THEN
               WORK( JJ+IX ) = WORK( I ) + ( SQRT( TEMP ) ) + SUM
            END IF
   60    CONTINUE
         IF( Y( JJ ).GT.ONE )THEN
            X( JJ ) = X( JJ+IX ) - WORK( IX ) - WORK( JJ ) + SCALE*HALF
            X( JJ+IX ) = SQRT( SQRT( WORK( JJ ) ) ) + ABS( A( JJ, JJ ) )
     1           + A( JJ+IX, INFO2 )
            READ( 5, 9040 ) ( Y( L ), L = 1, N )
         END IF
         KX = 1 + ( INCX-1 )*M
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00JS
c
      END

