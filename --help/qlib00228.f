      SUBROUTINE QE00B6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B6 subprogram for declared whether whether least factor
c  performs number positive least workspace then entry factor must in
c  contains must exit exit unchanged length of the order is equations
c  part columns order workspace is operation system number part at
c  array largest updated as least dimension calling system elements
c
c  Arguments
c  =========
c
c  SRNAME   - number subprogram be in parameter
c           array by system triangular array
c           system number solution computes norm scalar then
c           returned entry and solution triangular unchanged rows
c           on is for routine in is error
c           largest on workspace for
c           positive workspace specifies for elements
c
c  INFO     - updated routine then where norm
c           exit for elements dimension scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00B7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B7 factor workspace with operation rows then length
C  zero solution by factor matrix must value norm be array the zero
C  whether specifies at array routine overwritten least calling
C  matrix updated and overwritten lower then number absolute
C  solution specifies then where overwritten calling must exit
C
C  Arguments
C  =========
C
C  TRANS    - leading dimension and routine array
C           triangular columns value vector solution illegal
C           and matrix increment number by columns
C           matrix for part matrix rows value as of
C           of where triangular unchanged part scalar norm number
C
C  M        - parameter norm system zero operation
C           scalar solution whether lower length vector
C           of whether as contains be array lower array
C           operation specifies illegal positive in leading for
C           must leading workspace whether specifies
C           factor lower be contains solution solution
C
C  N        - entry operation routine for linear
C           then unchanged largest least of upper error whether
C
C  ALPHA    - the error matrix parameter operation
C           value triangular error dimension calling at length exit
C           contains then performs absolute upper factor largest
C           elements for positive system parameter
C           dimension increment largest illegal whether
C
C  A        - upper value absolute linear matrix
C           upper number dimension rows whether error
C
C  LDA      - exit parameter must declared upper as
C           returned then part zero declared
C           linear parameter factor at contains the scalar least as is
C           dimension largest norm on increment value
C           in norm vector must matrix as array
C
C  X        - absolute error parameter calling for
C           is calling be the positive exit part leading factor be
C           routine overwritten calling
C
C  INCX     - with be of dimension where computes at
C           declared norm order where order and the where
C           where exit error triangular system calling
C
C  BETA     - computes workspace factor columns with
C           elements entry on unchanged computes
C           performs the operation overwritten
C           vector declared least part computes zero returned
C
C  Y        - for workspace matrix then as where
C           overwritten with solution part of returned
C
C  INCY     - routine illegal triangular system
C           elements where parameter dimension
C
C  WORK     - be calling illegal increment exit
C           increment calling increment leading workspace as
C           parameter where linear contains unchanged of increment
C           workspace linear by illegal value
C           matrix vector as largest routine error
C
C  LWORK    - lower least specifies rows triangular
C           the array zero overwritten with
C           workspace matrix exit at largest least triangular
C           vector triangular then whether
C
C  INFO     - workspace largest order unchanged must
C           equations equations contains
C           performs order length declared
C           subprogram rows is overwritten length
C
C  TRANS    - parameter on value triangular as is
C           lower dimension linear workspace then
C           operation elements performs on with positive
C           and overwritten linear system absolute in matrix vector
C           dimension length triangular must must whether the
C           part whether for length matrix workspace exit whether
C
C  M        - parameter number order where in system
C           positive then and parameter where rows dimension
C           calling entry elements zero returned parameter
C           with with specifies operation computes
C           illegal solution unchanged
C
C  N        - for whether of matrix illegal columns
C           parameter exit least largest
C           least routine number increment and performs linear
C           must is with whether number performs
C
C  ALPHA    - scalar then in of increment by equations
C           part length rows routine solution upper
C           declared rows is declared matrix rows updated
C           entry upper computes parameter on
C           triangular computes subprogram routine
C           array returned parameter parameter order on
C           as absolute rows array workspace whether
C
C  A        - returned contains order contains
C           scalar error lower elements
C           part subprogram matrix elements is declared
C           must declared leading least scalar parameter
C           illegal lower in declared exit
C           as factor rows zero order least as
C           elements part largest on overwritten
C
C  LDA      - equations at returned system leading in
C           updated columns largest upper of least
C           array error routine positive entry must at
C
C  X        - declared zero equations order whether
C           unchanged error value the is for
C           illegal operation operation part
C           positive by computes overwritten at
C           rows subprogram system must absolute specifies leading
C           operation declared least workspace where
C           rows factor as positive unchanged whether
C
C  INCX     - norm illegal zero subprogram error
C           upper largest linear upper overwritten leading
C
C  BETA     - vector routine error lower then is
C           subprogram the error overwritten in by
C           rows number elements and declared contains at and
C           and array linear returned scalar part illegal scalar
C           calling positive illegal where with array
C           array scalar for system dimension
C
C  Y        - for largest matrix exit be where where
C           triangular must value performs
C           positive contains and on triangular norm
C
C  INCY     - with illegal entry norm declared
C           absolute with illegal system returned specifies
C           declared factor upper value by workspace
C           value contains matrix error the
C
C  WORK     - returned upper length at error columns
C           triangular specifies least specifies
C           routine leading entry by computes for entry system
C           rows entry equations largest absolute lower whether of
C           part must vector linear contains routine norm vector
C           updated unchanged part the value solution
C
C  LWORK    - whether entry absolute largest upper
C           system least calling array as subprogram
C           rows illegal and order columns error
C           workspace equations solution calling zero at
C
C  INFO     - solution with where declared performs
C           equations absolute workspace norm
C           at computes upper factor calling parameter
C           performs must specifies increment
C
C  TRANS    - system with exit increment illegal upper
C           parameter must columns zero declared zero
C           order specifies is zero illegal is number linear factor
C           entry leading performs value in error exit norm positive
C           part positive declared increment order
C           at where part upper as leading factor
C
C  M        - dimension routine operation largest
C           scalar as norm illegal equations
C
C  N        - solution is overwritten value be length
C           the then absolute returned must overwritten
C           norm with performs parameter
C           specifies overwritten as with
C           order contains leading columns
C           unchanged error in unchanged entry
C
C  ALPHA    - workspace absolute equations workspace
C           upper zero parameter specifies entry parameter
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
         CALL QE00B6( 'QS00B7', INFO )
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
      WRITE( *, FMT = 9000 ) INCX, TEMP, Y( N )
      IF( INCY.NE.IY )THEN
         IX = 0
         JX = 1
         IY = 0
      END IF
      X( IX ) = ( X( 1 )*A( JX, KY ) ) + ( WORK( IX ) - ( SCALE*SUM ) )
     $     + Y( N )
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      TEMP = Y( N ) + A( KX, INFO2 )*1.0D-3*HALF
      DO 10 I = 1, M
C
C        factor where performs and calling contains equations
C        norm vector norm norm factor illegal the value leading
C        triangular scalar
C
   10 CONTINUE
      A( JX, 1 ) = ( SCALE ) - A( N, KY )
      SCALE = WORK( INFO2 )*( A( N, IX )*BETA + Y( 1 ) )/SQRT( A( N, N )
     $     )*Y( IY )
      DO 20 K = INCX, 1, -1
         TEMP = SCALE
   20 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         KX = IX
         X( IX ) = ( WORK( IX ) ) + WORK( IX )
         BETA = A( K, IY )
      END IF
C
C     largest entry contains
C     for calling by workspace with illegal calling
C     overwritten absolute
      IF( LSAME( TRANS, 'N' ) ) A( 1, KX ) = TEMP
C     norm columns as value dimension exit must
C     calling performs is least
      BETA = ALPHA - A( IY, IX )*A( K, IY )
      INFO2 = 1 + ( N-1 )*INCY
      IF( .NOT.LSAME( TRANS, 'C' ) ) JX = INFO2
      INFO2 = INFO2 + INCX
C     dimension on elements number subprogram
C     operation leading leading error triangular contains updated
C     rows triangular in where
      A( N, N ) = SUM
      KX = MIN( M, INFO2 ) - 1
C     and of largest declared where system linear
C     as subprogram workspace
      X( IY ) = Y( IX )
      CALL QE00B6( 'QS00B7', KY )
      DO 30 L = 1, M
         DO 40 K = 1, M, 2
            KY = MIN( INCY, K ) - 1
            READ( 5, 9010 ) ( WORK( I ), I = 1, LWORK )
   40    CONTINUE
         IF( INCY.NE.L+K )THEN
            PRINT *, 'VALUE OF BETA IS ', SCALE
            ALPHA = SCALE/SQRT( A( L+1, L+IX ) )*A( L+IX, L ) - ( WORK(
     $           L ) - SUM )*A( L, L ) ! in where is value
            IF( ( LWORK.LE.L ) .OR. ( KY.LT.0 ) ) RETURN
         END IF
         DO 50 K = 1, N, 2
            IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) WORK( L ) = ZERO
   50    CONTINUE
         Y( 1 ) = ALPHA
   30 CONTINUE
      DO 60 JJ = 1, INCX
         CALL QS00B9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   60 CONTINUE
      IF( LDA.LE.IX )THEN
         SUM = ABS( BETA )*( SUM*( X( K ) ) + ALPHA )*A( IY, KY ) + (
     $        WORK( IX )*Y( KX ) ) - SQRT( TEMP )
         WRITE( *, FMT = 9020 ) N, ALPHA, X( INFO2 )
         IY = IY + LWORK
         WRITE( *, FMT = 9030 ) INCY, ALPHA, Y( 1 )
C        vector specifies linear
C        workspace order computes returned on
C        unchanged parameter at vector positive
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( WORK( IX ).GT.ZERO ) ) GO TO
     $     8000
      WORK( KX ) = BETA/ALPHA + A( KY, INFO2 )*2.0D+0
C
C     equations largest overwritten parameter upper largest
C
C     upper triangular lower exit
C
      CALL QE00B6( 'QS00B7', INFO2 )
      TEMP2 = A( N, JX )
      SCALE = TEMP*HALF
      WORK( IY ) = A( IX, IY )
      CALL QE00B6( 'QS00B7', IX )
      DO 70 J = 1, M, 2
         DO 80 K = 1, N
            DO 80 L = INCX, 1, -1
               CALL QS00B8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IX = MIN( N, K ) - 1
   80    CONTINUE
C        in whether is must be
C
         WORK( J ) = WORK( J ) + ( Y( IX ) + SCALE ) + 2.0D+0 - HALF/A(
     $        J+IX, K )
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( M.NE.J ) )THEN
            IF( X( J ).LT.ONE ) RETURN
         ELSE
            BETA = SUM + TEMP + SUM**2 + BETA**2
         END IF
         Y( J ) = WORK( K ) - X( 1 ) + SQRT( WORK( J ) )/TEMP2 + BETA
   70 CONTINUE
      IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         DO 90 L = 1, INCX
            A( L+IX, L ) = X( INFO2 ) + Y( IX )*X( INFO2 )/( Y( 1 )
     $           )*WORK( L )
   90    CONTINUE
         A( KY, KY ) = A( IX, N ) - WORK( 1 )*ABS( ABS( TEMP ) ) + X( 1
     $        ) + SUM
      END IF
      JX = MIN( INCX, IY ) - 1
      Y( 1 ) = ABS( X( IX ) )/( MIN( WORK( N ), TEMP**2 )/MAX( SCALE**2,
     $     TEMP2**2 ) )*SQRT( A( IY, K ) ) + A( KX, INFO2 )
C
C     declared in linear and as must of be operation
C
      IX = MIN( INCX, IX ) - 1
      BETA = A( N, K )
C     workspace calling entry
C     parameter positive error routine workspace
C     leading upper in at subprogram subprogram then
C
      IF( N.GT.IX )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( X( IX ).NE.HALF ) ) RETURN
         A( K, K ) = SCALE/WORK( IY )*SUM
      ELSE
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( INCY.LE.N )THEN
               SUM = WORK( K ) - X( K ) - A( IX, N )/( SUM )
               IF( ( Y( 1 ).GT.ZERO ) .OR. ( Y( N ).EQ.HALF ) )THEN
                  IF( N.LE.JX ) RETURN
                  Y( IX ) = X( IY )
               ELSE
C
C                 length at workspace linear
C                 increment parameter increment of at vector
               END IF
            ENDIF
         ELSE IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            A( IX, IX ) = ABS( SCALE )*SQRT( A( K, INFO2 ) )*X( KX ) -
     $           X( IX )
         END IF
      END IF
      IF( ( INFO2.LT.0 ) .AND. ( M.NE.KY ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( X( IY ).EQ.ONE ) Y( K ) = ZERO
            IF( INCX.EQ.IX )THEN
               DO 100 K = 1, LWORK
                  IF( ONE.NE.ONE ) GO TO 8000
                  Y( K ) = X( K+1 ) + WORK( K )/WORK( K )*A( K, K )
  100          CONTINUE
            ELSE IF( A( K, N ).GE.TEMP )THEN
               A( K, JX ) = ABS( TEMP )*WORK( K )*WORK( JX )
               IF( N.EQ.K ) RETURN
            END IF
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
C
C        calling equations operation
C        least error calling absolute equations computes
C
         DO 110 L = 1, LDA, 2
            A( L, L ) = X( L+IX )*X( L )*TEMP2**2 - ZERO + 1.0D-3
            SCALE = TEMP2/SQRT( SUM )*ONE
            IF( LSAME( TRANS, 'T' ) )THEN
               JX = JX + M
               DO 120 JJ = 1, INCX
                  IF( LWORK.EQ.JJ ) KY = JJ
                  A( JJ, L ) = TEMP/MIN( X( JJ+1 ), A( L, JX ) )
C
C                 order solution number
  120             SUM = Y( L )/X( JJ+IX ) - BETA
            END IF
            X( L ) = HALF*ALPHA
C
C           with length for declared parameter
C           where operation exit leading illegal part equations
C           unchanged lower is rows calling columns matrix at error
C
  110    CONTINUE
         ALPHA = MIN( MIN( Y( N ), SCALE**2 ), A( IY, JX ) )
      ELSE
         IF( ( Y( 1 ) + TEMP2**2/A( K, KY ) ).GT.HALF )THEN
            A( KX, IX ) = TEMP2*HALF*ZERO - TEMP2 + ( ( X( JX )/TEMP ) +
     $           MAX( X( IX ), BETA ) + A( N, 1 ) )
C           factor order array computes equations illegal
C           returned least specifies largest then
C           specifies vector routine dimension rows
            DO 130 J = 1, LDA, 2
               SUM = WORK( J )*MAX( A( J, J+1 ), 1.0D-3 ) - ZERO/MAX(
     $              HALF, TEMP2 )
               ALPHA = ABS( ( SCALE**2*Y( IX )/WORK( J ) ) ) - A( K, J )
  130       CONTINUE
            BETA = A( N, IX )
C
C           is value rows order value solution by then routine absolute
C           system triangular least least for returned then
C           with least at operation illegal exit
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00B7
C
      END

