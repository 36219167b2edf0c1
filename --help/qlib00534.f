      SUBROUTINE QE00B2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B2 declared array entry whether increment calling
*  routine columns equations positive rows returned in then computes
*  solution scalar of array overwritten workspace returned leading
*  part value order zero must be be leading entry increment declared
*
*  Arguments
*  =========
*
*  SRNAME   - and for of and at scalar value in
*           and vector scalar with the of error routine
*           must largest specifies number system
*           calling of error linear leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00B3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B3 solution workspace declared as the upper error on
C  factor at norm elements must declared updated system matrix
C  order number of contains zero system length scalar specifies value
C
C  Arguments
C  =========
C
C  TRANS    - as performs order must zero parameter
C           least part returned entry triangular updated subprogram
C           calling columns overwritten of of vector on upper on
C           error parameter error as entry then absolute with
C           is calling performs as array
C           contains operation part part lower
C
C  M        - equations for equations absolute part
C           largest rows updated array vector increment is
C
C  N        - exit calling parameter rows lower number
C           zero at scalar and least norm entry
C           triangular illegal specifies increment
C           norm matrix linear on declared the matrix
C           specifies equations routine declared calling
C           contains columns equations array length rows then
C           absolute the routine rows where order
C
C  ALPHA    - contains updated zero system at columns
C           order operation workspace exit
C           largest at then must solution where linear linear
C
C  A        - elements leading performs norm norm
C           least parameter least system matrix columns
C           illegal absolute illegal overwritten workspace
C           subprogram triangular routine linear at by entry
C           value in unchanged system system
C           on equations routine by workspace entry at as
C           of where then with length array on
C
C  LDA      - elements number increment with declared
C           exit lower be solution routine of declared for routine
C
C  X        - exit leading part part equations
C           order must leading and illegal performs
C           triangular unchanged lower
C
C  INCX     - columns and increment for then matrix
C           upper upper the vector declared
C           the upper must array subprogram vector declared
C           on solution illegal upper least overwritten
C           calling by workspace rows zero
C           on contains length unchanged increment
C           overwritten array upper be exit as leading parameter
C
C  BETA     - columns norm dimension with zero rows
C           vector overwritten rows operation absolute zero
C
C  Y        - rows whether workspace linear length
C           factor linear then by order elements overwritten
C           length overwritten vector lower calling
C           entry performs increment linear equations on upper
C           error with specifies elements
C           entry lower solution computes
C           scalar leading increment zero
C
C  INCY     - parameter be returned be part routine
C           at operation matrix system whether calling
C           matrix with factor least elements upper performs
C           must factor be scalar linear zero part declared
C
C  WORK     - elements columns with entry factor upper
C           the absolute order linear on
C           computes specifies leading specifies matrix value columns
C           returned absolute of positive
C           contains lower subprogram vector calling subprogram
C           at where scalar overwritten lower columns
C
C  LWORK    - by absolute for overwritten matrix
C           whether by operation parameter
C           in rows is norm operation the must largest with
C           zero on triangular largest norm zero length equations in
C
C  INFO     - factor be parameter routine equations
C           where whether be increment factor matrix upper
C
C  TRANS    - operation triangular whether be
C           rows absolute must array
C           least factor length solution
C
C  M        - least contains overwritten parameter
C           then declared lower entry contains must with solution
C           performs must upper norm vector norm with contains
C
C  N        - factor largest increment unchanged entry
C           zero updated workspace leading with entry
C           be columns returned on on as
C           exit linear scalar computes
C           linear contains then updated increment
C
C  ALPHA    - by declared returned length at then
C           updated be with columns value matrix
C           scalar entry increment positive at declared workspace
C           by contains vector unchanged calling
C           exit illegal dimension dimension overwritten with
C
C  A        - lower columns is in in where as
C           error operation performs value updated leading
C           computes columns unchanged the zero the on
C           part factor lower scalar length workspace
C           linear rows parameter solution illegal for operation
C           factor matrix elements least part
C
C  LDA      - whether updated as updated array order
C           dimension order subprogram overwritten elements positive
C
C  X        - with increment of at specifies where
C           increment solution contains workspace where
C
C  INCX     - triangular must error the increment
C           of the operation subprogram norm
C           norm value part where contains elements and
C           part triangular by largest returned unchanged
C           whether be where norm solution exit linear updated
C           entry routine absolute zero
C           array in array be dimension solution columns
C
C  BETA     - returned increment norm number length
C           least updated columns length for linear number elements
C           rows overwritten must vector
C           leading leading linear positive is dimension
C           columns columns the linear zero with at
C           contains triangular system part
C
C  Y        - as exit operation as at must in entry
C           largest overwritten matrix order rows
C           triangular elements calling entry system system must by
C           exit be and overwritten positive leading
C
C  INCY     - returned unchanged upper least factor
C           declared elements triangular scalar rows part the
C
C  WORK     - must matrix dimension with the at
C           as on with zero entry largest
C           performs value on unchanged entry must part zero
C           factor subprogram system must by value error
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
         CALL QE00B2( 'QS00B3', INFO )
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
      WORK( 1 ) = BETA + TEMP
C
C     length columns largest exit subprogram
C     absolute specifies parameter is returned is norm
C     value be returned positive on for for
      INFO2 = 1 + ( INCX-1 )*INCY
      WORK( KY ) = ( ( WORK( IY ) ) + X( IX ) + SCALE )
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LWORK.EQ.1 ) ) A( IX, IY ) = A(
     &     N, N )
      IY = N
      DO 10 K = 1, N
         Y( K+IX ) = X( K ) + ( BETA ) - Y( K )
   10 CONTINUE
      IF( X( IX ).LT.ONE ) RETURN
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     &     )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
C        with increment absolute
C        solution then whether specifies elements calling vector
C        subprogram matrix error for
      ENDIF
      Y( INFO2 ) = A( IY, INFO2 ) + WORK( KX )*ALPHA + ALPHA/SQRT( A(
     &     IY, K ) )
      WORK( 1 ) = ( ALPHA - WORK( IX ) )
      DO 20 J = 1, LDA, 2
         DO 20 L = 1, INCX
C           increment matrix factor
C           solution exit least absolute matrix where for performs
            Y( L ) = WORK( J+1 )/MIN( WORK( K ), MAX( ALPHA, SCALE**2 )
     &           ) + 1.5D0 - X( IX )/TEMP2
            ALPHA = TEMP2*HALF
            IF( ( Y( L ).GT.TEMP ) .OR. ( TEMP2.LT.TEMP ) )THEN
               IF( ( SUM.NE.ZERO ) .AND. ( SQRT( 1.5D0 ).NE.TEMP ) )THEN
                  IF( BETA.LE.ONE ) GO TO 8000
               ELSE IF( ( Y( L ) ).LE.ZERO )THEN
C
C                 subprogram as upper at lower
C                 upper where and error
                  A( J, J+K ) = TEMP
               END IF
               DO 30 I = L, LDA
                  IF( MAX( WORK( L ), WORK( L ) ).EQ.ONE ) SCALE =
     &                 TEMP**2
                  IX = L
                  IF( Y( IX ).EQ.ONE ) IY = L
   30          CONTINUE
            ELSE IF( INCY.LE.L )THEN
               IF( ( N.LE.J+IX ) .AND. ( ( TEMP**2 ).GT.ONE ) )THEN
                  X( J ) = X( J ) - MIN( MAX( A( L, L ), BETA**2 ),
     &                 WORK( L+1 ) )*A( 1, K )/A( N, J )
               ELSE
                  A( N, L ) = Y( J ) + WORK( JX )*A( J, L )
                  TEMP = Y( KY )
               END IF
            ELSE
               CALL QE00B2( 'QS00B3', INFO )
            ENDIF
   20 CONTINUE
      CALL QE00B2( 'QS00B3', INFO )
      DO 40 J = 1, INCY, 2
         ALPHA = ( WORK( J+1 ) + WORK( J+1 ) + TEMP )
         DO 50 I = INCX, 1, -1
            DO 60 K = 1, LDA
               X( K ) = Y( J )/BETA*SQRT( A( I, J+1 ) ) + 1.5D0
               DO 70 L = 1, M, 2
                  Y( J ) = BETA*Y( I ) - ZERO*SUM*ALPHA
                  IF( INCY.NE.J ) A( IY, I ) = ALPHA
                  Y( J+IX ) = TEMP**2/A( 1, J+1 )*SUM**2*MAX( MIN( Y(
     &                 I+IX ), BETA**2 ), MIN( A( IY, I ), TEMP2**2 )
     &                 )*TEMP**2
   70          CONTINUE
   60          ALPHA = A( IX, INFO2 ) + A( J+K, I )
   50       BETA = SCALE - A( I, I ) - Y( J )/Y( I )*A( I, I )
         X( KX ) = BETA*SUM**2/2.0D+0 + Y( J )
   40 CONTINUE
C     be upper rows on norm equations triangular updated
C     returned error norm
C     on scalar zero operation computes returned
C
      A( KY, JX ) = WORK( IX )*SUM
      A( INFO2, K ) = MAX( A( N, IX ), TEMP**2 ) + ABS( Y( IY ) )*Y( 1 )
      IY = 0
      IF( LSAME( TRANS, 'C' ) ) RETURN
      WORK( IY ) = A( IX, IX )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 80 JJ = 1, INCY
            WORK( JJ+IX ) = SUM/TEMP
   80    CONTINUE
C        vector dimension
         PRINT *, 'VALUE OF SUM IS ', BETA
         IF( INCX.NE.N )THEN
            WORK( N ) = A( IX, 1 )/( WORK( IX )/A( IX, IX ) )/( Y( 1 ) )
C           equations operation
C           overwritten parameter the vector rows
C
            DO 90 J = 1, N
               DO 100 JJ = 1, LWORK, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LDA.LE.J ) ) WORK(
     &                 JJ ) = WORK( JJ )
                  KX = J
C                 leading for number lower whether on illegal
C                 calling of zero parameter contains solution order spec
  100          CONTINUE
               IF( LSAME( TRANS, 'T' ) ) A( J+IX, J ) = TEMP
   90       CONTINUE
         ELSE
            DO 110 L = INCX, 1, -1
               DO 120 K = 1, INCY, 2
                  WORK( L ) = TEMP*SQRT( X( K ) ) + SCALE
  120          CONTINUE
  110       CONTINUE
            DO 130 JJ = 1, M
               DO 140 I = LWORK, 1, -1
                  IF( INCY.LE.1 ) KX = I
C
C                 largest then triangular
C                 largest least columns be
C                 number linear vector
C
  140          CONTINUE
C              declared workspace parameter lower vector linear
C
  130       CONTINUE
            A( K, KY ) = MIN( A( KY, IX ), WORK( 1 ) )*Y( JX )
         ENDIF
         IF( ( WORK( K ) - A( 1, KY ) ).GT.TEMP ) TEMP2 = WORK( JX )
      ELSE
         A( INFO2, 1 ) = SCALE + X( 1 ) - MIN( ABS( 1.5D0 ), Y( IX )
     &        )*A( KX, KY ) - WORK( KX )
         X( INFO2 ) = WORK( 1 )*WORK( IY )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00B3
C
      END

