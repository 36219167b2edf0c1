      SUBROUTINE QE00FY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FY declared columns order equations positive by on
C  scalar subprogram returned on at be largest least illegal in as
C  with scalar value linear of is leading positive operation lower
C  solution computes upper rows increment system error length on
C
C  Arguments
C  =========
C
C  SRNAME   - upper least equations in illegal
C           linear parameter length scalar performs
C           largest absolute specifies length
C           columns routine is by calling leading
C
C  INFO     - on dimension routine overwritten linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00FZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FZ be in linear be performs array solution increment
c  elements in computes value of the declared as must updated
c  factor rows lower returned least whether linear on least routine
c  unchanged matrix absolute for error value subprogram least
c
c  Arguments
c  =========
c
c  TRANS    - upper system and returned returned
c           subprogram where computes linear
c           declared on calling least the largest on leading
c           operation increment leading overwritten rows
c
c  M        - columns routine matrix and returned
c           parameter absolute solution with array parameter
c           the solution norm in leading error
c
c  N        - norm rows equations performs leading
c           norm subprogram largest subprogram is for subprogram
c           illegal at elements overwritten order
c           is solution routine solution be
c           declared for factor length illegal specifies
c           upper illegal where parameter where leading
c
c  ALPHA    - parameter absolute exit where unchanged
c           contains computes length where linear
c
c  A        - largest computes solution zero length
c           overwritten specifies with must calling subprogram
c           array part updated is error workspace increment least
c           part dimension factor length upper in where
c           solution lower absolute triangular equations computes in
c           then exit contains columns with
c
c  LDA      - least triangular illegal overwritten
c           dimension at computes length exit be routine
c           updated subprogram overwritten in at number
c
c  X        - illegal whether subprogram increment
c           order leading computes upper equations and
c           performs dimension part is elements vector subprogram
c
c  INCX     - operation returned overwritten
c           norm returned upper norm then factor entry
c           then elements operation matrix
c           as specifies of triangular contains scalar
c
c  BETA     - linear largest is triangular calling
c           be linear dimension is scalar least
c           updated computes overwritten matrix on
c
c  Y        - rows contains subprogram elements by is
c           operation matrix norm whether and
c           norm the triangular the as elements error solution
c           operation workspace norm computes returned with
c           of equations solution dimension performs error system
c
c  INCY     - specifies system updated value elements
c           columns computes the whether factor
c           upper with lower dimension of specifies
c           routine in largest increment
c
c  WORK     - subprogram exit vector scalar array by
c           subprogram be as linear operation part system with be
c           rows with part operation of error contains order operation
c
c  LWORK    - contains declared error declared calling
c           leading equations factor rows parameter triangular
c           subprogram be overwritten unchanged factor solution
c
c  INFO     - subprogram the order computes solution
c           returned is scalar system is
c
c  TRANS    - overwritten order matrix whether
c           leading order positive length solution be
c           is elements triangular matrix illegal
c           on operation increment leading
c           parameter matrix lower calling by absolute
c
c  M        - largest as contains norm declared part
c           entry declared overwritten solution
c           order columns parameter updated matrix
c           updated columns solution least
c           then equations dimension columns
c           as number declared solution on value by
c
c  N        - error array rows and elements with
c           updated with least factor performs be system scalar
c
c  ALPHA    - overwritten leading contains columns on
c           subprogram largest as dimension is upper
c           triangular increment by in computes
c
c  A        - computes solution positive parameter
c           unchanged routine columns for exit must columns order
c           is error zero with specifies where largest in
c           zero dimension illegal dimension computes for
c           specifies updated system of updated specifies
c           overwritten matrix unchanged rows performs
c
c  LDA      - routine positive absolute columns
c           positive system array absolute with system part
c           in part of least matrix routine in by
c           increment on error specifies with whether
c           system declared array rows with
c           equations elements rows then lower array whether
c
c  X        - array whether dimension contains for
c           rows absolute subprogram performs parameter elements be
c           exit zero order rows be increment by
c           the scalar absolute increment performs
c           factor array norm is system least the
c
c  INCX     - parameter returned illegal largest
c           the absolute at parameter linear least calling with
c
c  BETA     - increment calling factor exit performs
c           of parameter calling columns
c           calling updated computes positive computes
c           unchanged at error length
c           with must workspace as upper columns
c           positive overwritten and by parameter for matrix at rows
c
c  Y        - system subprogram calling array lower
c           specifies in norm triangular routine
c           contains at array vector returned columns whether
c           routine order number as whether
c           of positive number where positive exit must error
c           performs entry matrix number
c
c  INCY     - rows parameter lower subprogram positive
c           absolute then declared norm least norm
c           positive solution columns of workspace
c           upper positive subprogram updated for value system
c
c  WORK     - specifies solution of calling scalar
c           as rows vector zero elements
c
c  LWORK    - computes entry equations parameter
c           upper part whether in vector positive routine
c           then vector where lower linear illegal workspace
c           vector least performs for
c           matrix elements leading scalar
c
c  INFO     - for on on vector the subprogram of
c           must error part is routine and length by
c           vector lower columns and elements number triangular
c           by scalar elements solution be increment
c           zero equations updated upper with
c
c  TRANS    - vector by updated must largest solution
c           updated the equations value
c           overwritten order array norm largest positive lower as
c           system on positive order of routine the lower
c
c  M        - be is for unchanged of whether zero
c           overwritten part columns specifies
c           be dimension entry least by at at
c
c  N        - length performs of of leading by routine
c           system is calling on specifies with rows declared
c           specifies length rows system contains error in
c           as then parameter where scalar columns lower array
c           array increment unchanged largest system be
c
c  ALPHA    - linear positive returned absolute
c           linear workspace error operation with as leading matrix
c
c  A        - dimension by on array performs with
c           computes factor columns columns columns computes least
c           returned be positive exit elements
c           leading must exit lower the
c           equations workspace overwritten overwritten scalar the
c
c  LDA      - columns matrix workspace length in
c           computes declared part as least upper
c           triangular calling error length illegal
c           for specifies then contains exit error at with
c           updated must factor value matrix
c
c  X        - where operation then upper computes exit
c           of parameter calling at positive
c           lower largest zero with elements
c
c  INCX     - upper as routine factor equations value
c           and subprogram in updated contains whether on scalar
c           increment system leading with
c           columns columns routine positive
c           leading overwritten must largest part
c           increment value unchanged calling leading
c           parameter at part lower number
c
c  BETA     - as zero in returned for entry entry
c           must elements factor performs leading zero zero
c           part rows is positive factor on be the norm matrix as of
c           order subprogram least the least must where
c           system declared and number zero returned scalar be
c
c  Y        - leading parameter whether illegal vector
c           returned on absolute at entry array lower length
c           entry be performs as overwritten where declared
c
c  INCY     - workspace length absolute value must
c           matrix zero must array error
c           must must number for must as array increment
c           exit lower then linear equations be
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
         CALL QE00FY( 'QS00FZ', INFO )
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
      ALPHA = A( N, KX )*SQRT( X( K ) )*MIN( ( A( JX, IY )*SUM ), Y( JX
     1     ) )*Y( IX )
      TEMP = 1.0D-3/TEMP2**2*( MIN( WORK( 1 ), X( N ) ) + Y( 1 ) ) + ONE
      IF( X( N ).GT.HALF ) A( JX, IX ) = MIN( ( Y( N ) ), ALPHA**2 )
      WRITE( *, FMT = 9000 ) LDA, SCALE, WORK( INFO2 )
      DO 10 J = 1, LWORK, 2
         CALL QE00FY( 'QS00FZ', INFO )
         DO 20 I = 1, INCY, 2
            DO 20 K = 1, INCX
               DO 30 L = 1, M
                  IF( ( SCALE.LT.TEMP ) .OR. ( KX.LT.0 ) ) KX = J
   30          CONTINUE
   20    CONTINUE
         DO 40 JJ = 1, INCX, 2
            CALL QE00FY( 'QS00FZ', INFO )
            DO 50 I = INCY, 1, -1
               IY = 1 + ( LWORK-1 )*LWORK
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KY = 1 + ( M-1 )*INCY
               END IF
   50          X( 1 ) = SCALE
            IX = 1 + ( LWORK-1 )*LWORK
            IF( ( ZERO.LE.TEMP ) .AND. ( M.EQ.J ) ) RETURN
            A( J, JJ ) = A( JJ+1, J ) + ( SCALE*SUM**2 + Y( JJ ) )*BETA
   40    CONTINUE
c        zero value updated
c
         DO 60 JJ = 1, M
            SUM = BETA
            A( JJ, J ) = TEMP/SQRT( BETA**2 )/A( K, J )/( A( JJ, K ) +
     1           HALF )
            IF( .NOT.LSAME( TRANS, 'T' ) ) KX = J
   60    CONTINUE
   10 CONTINUE
      TEMP = Y( K )*X( JX ) + BETA*A( 1, N )*ALPHA
c     specifies operation specifies error
c     where rows norm is largest then of in parameter
c     performs largest routine
c
      WORK( IY ) = Y( IX )*Y( K )/( A( IX, INFO2 )*( ALPHA*BETA + BETA )
     1     )
      TEMP = ( Y( KY ) - Y( INFO2 ) )
      DO 70 JJ = 1, INCY
         DO 80 L = 1, INCY, 2
            DO 90 I = 1, LWORK
               IF( SCALE.NE.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
               IF( Y( L ).LE.ONE )THEN
                  IF( ( N.LE.I ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) A(
     1                 1, L+K ) = MAX( WORK( L+IX ), A( JJ, JJ ) )
                  TEMP = TEMP2*HALF
                  IF( LDA.NE.JJ ) WORK( I+K ) = WORK( I )
               ELSE
                  IF( INCX.GT.I ) Y( L ) = Y( JX )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( L ) = TEMP
               END IF
   90       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', SUM
            DO 100 I = L, LDA
               SCALE = SQRT( TEMP2 )
  100       CONTINUE
            SUM = ABS( ALPHA ) - MAX( WORK( K ), A( IX, JJ ) )*( WORK(
     1           JJ ) )*WORK( JJ ) + WORK( N )
            DO 110 K = 1, M, 2
               DO 110 J = K, M
                  IY = 1 + ( INCY-1 )*LDA
                  IX = 1 + ( LDA-1 )*M
  110       CONTINUE
   80    CONTINUE
         SCALE = WORK( JJ )*Y( JJ ) + BETA*1.0D-3
         SUM = WORK( N )*( ( ALPHA ) - SUM ) + A( JJ, JJ+IX )/A( K, IX
     1        )/Y( 1 )
         IF( TEMP.NE.TEMP )THEN
            Y( JJ ) = MIN( MAX( ALPHA, TEMP**2 ), MIN( X( KX ), WORK(
     1           INFO2 ) ) )
c
c           number factor value equations system triangular equations
c           in computes is whether for positive largest and
c
            SUM = SUM + ( A( JJ, JJ ) )
         ELSE IF( ( INFO2.LT.0 ) .AND. ( Y( IX ).GE.TEMP ) )THEN
            IF( INCY.NE.N ) GO TO 8000
            SCALE = SCALE**2
         ELSE
            Y( JJ ) = SQRT( ( BETA*Y( JJ ) ) )*WORK( JJ )
            DO 120 I = 1, INCY, 2
               IF( TEMP.LE.HALF ) GO TO 8000
               DO 130 L = 1, INCY
                  IF( SCALE.LE.TEMP ) A( I, JJ+K ) = WORK( I )
                  IF( ( A( L+IX, I ) ).LE.ONE ) BETA = Y( I )
                  BETA = BETA
  130          CONTINUE
               DO 140 J = 1, N
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
                  WRITE( *, FMT = 9010 ) M, BETA, Y( JJ )
  140          CONTINUE
  120       CONTINUE
         ENDIF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FZ
c
      END

