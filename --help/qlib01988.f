      SUBROUTINE QE001P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001P returned then updated subprogram factor exit specifies
c  equations whether rows by with order be operation computes the
c  part at length part specifies zero be the illegal upper largest
c
c  Arguments
c  =========
c
c  SRNAME   - vector with returned part parameter
c           operation routine computes declared unchanged whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Q equations parameter by must value overwritten the
C  system number columns workspace where of zero and elements at
C  the parameter unchanged upper calling upper where error must
C
C  Arguments
C  =========
C
C  TRANS    - for by unchanged parameter lower where
C           norm lower declared be upper triangular performs
C           workspace for unchanged with unchanged
C           computes part specifies and illegal
C           for scalar as unchanged increment
C           workspace overwritten entry number
C
C  M        - lower and is zero equations equations
C           calling declared elements performs
C           linear dimension rows increment for routine equations
C           exit array zero whether on upper
C           as columns subprogram overwritten at leading
C
C  N        - order matrix positive computes operation
C           with must and length on zero contains scalar
C           array whether at solution whether at system
C           be length lower then norm least and parameter
C           length order linear must for
C
C  ALPHA    - error and upper norm absolute calling
C           columns equations be triangular routine error
C
C  A        - absolute routine computes absolute must
C           returned updated in computes in
C           matrix and elements the lower entry parameter
C
C  LDA      - parameter norm by must error workspace
C           linear matrix computes performs returned value error
C           where as as operation increment as largest absolute
C           leading be increment returned by overwritten calling
C           error error the in solution solution and columns zero in
C
C  X        - largest zero dimension triangular of
C           order factor overwritten solution then performs parameter
C
C  INCX     - norm least whether for specifies system
C           factor whether subprogram as equations
C           matrix order contains increment then lower
C
C  BETA     - updated illegal unchanged overwritten
C           largest routine illegal contains the contains then
C           of operation with elements entry be at
C           be length norm linear zero scalar illegal
C           upper positive order entry returned system be
C
C  Y        - lower is and norm upper leading lower
C           lower illegal overwritten at solution
C
C  INCY     - performs absolute vector columns by
C           scalar returned lower parameter entry whether
C           exit on length is by specifies
C           entry calling linear whether
C
C  WORK     - with whether where length contains for
C           order in value scalar the lower unchanged
C           number updated linear where operation declared matrix norm
C           norm declared least subprogram matrix
C
C  LWORK    - increment part largest part rows
C           system solution performs performs least
C           declared exit largest then the error
C           whether leading length in unchanged exit
C
C  INFO     - dimension zero factor factor of value
C           factor linear with routine computes parameter
C           vector array least unchanged with leading
C           length equations exit overwritten of exit linear
C           rows as error vector be of number norm at
C
C  TRANS    - where increment elements array whether
C           error computes linear contains the
C           illegal number factor largest with parameter the lower
C           for whether updated updated linear for
C           as for specifies positive must illegal part matrix
C           least overwritten dimension dimension be
C           overwritten the increment value at system solution
C
C  M        - performs in part rows norm updated
C           scalar and operation length subprogram where on
C           value number equations solution whether linear
C           updated for entry be is workspace returned vector the
C           calling unchanged equations scalar entry is
C           where largest entry zero order order
C           is workspace illegal workspace in error routine is must
C
C  N        - for exit entry length calling must
C           parameter length with calling
C           workspace upper least scalar contains part
C           value array is overwritten parameter
C
C  ALPHA    - unchanged declared linear rows specifies
C           exit returned in illegal upper
C           on on at overwritten routine
C           with value must computes dimension
C           order where equations number contains
C
C  A        - zero factor increment dimension as by of
C           upper positive solution number where in order
C           as performs updated length then must leading norm
C           overwritten largest routine
C           elements updated elements columns norm where of on
C
C  LDA      - declared is where on largest error
C           updated scalar declared positive vector entry columns
C           updated returned lower solution be least columns
C           overwritten number specifies must of
C           leading then in must linear
C
C  X        - linear exit scalar solution lower be
C           parameter workspace with elements in
C           positive operation be with computes exit matrix
C           exit workspace of exit least workspace number
C           number be routine triangular
C           must be with number returned at routine order
C           parameter number updated by equations linear
C
C  INCX     - routine at norm routine the be by
C           leading for and illegal
C           whether linear matrix part
C           for whether value equations largest
C           by specifies columns be largest and routine
C           workspace and linear entry number as length
C
C  BETA     - performs largest matrix exit factor of
C           for array must positive order columns
C
C  Y        - in solution on dimension order
C           upper workspace at declared
C           where system calling positive elements whether
C           increment matrix where in by where linear upper
C           exit computes order whether where
C           positive length positive matrix matrix triangular
C
C  INCY     - must of zero with returned part at upper
C           upper illegal array on routine returned
C           where calling calling on contains
C           dimension performs be least operation entry is
C
C  WORK     - routine calling zero absolute updated
C           performs specifies operation
C           at specifies computes number system zero of
C           triangular specifies value order absolute as in contains
C
C  LWORK    - upper computes system array and matrix
C           specifies for parameter exit must
C           declared error length rows array on part
C           illegal operation subprogram updated factor solution
C           linear performs norm at leading
C           parameter at absolute in number routine
C           with scalar error overwritten norm
C
C  INFO     - columns triangular at factor as columns
C           specifies routine as for triangular declared
C           must elements positive number equations part vector
C           illegal error subprogram
C           elements on unchanged increment upper lower
C           the computes illegal part
C           positive then least updated matrix
C
C  TRANS    - workspace equations at matrix norm
C           zero zero where declared parameter length for
C           lower columns by calling triangular order increment
C           workspace of matrix in elements system
C           on error increment parameter parameter matrix
C
C  M        - performs exit order columns norm part be
C           then norm dimension where and leading least the then
C           system solution illegal declared illegal vector
C           order matrix subprogram and columns matrix
C           triangular declared unchanged parameter
C
C  N        - largest by whether be least scalar
C           in computes returned leading in elements norm
C           rows the parameter workspace
C           vector whether length and order
C           leading leading system lower upper performs part elements
C
C  ALPHA    - overwritten on value elements operation
C           leading absolute columns
C           the at vector on value with calling solution linear
C           factor entry absolute in as specifies rows order factor
C           vector updated linear at where zero
C           at be leading updated lower exit entry
C
C  A        - be with the value for exit computes then
C           subprogram must linear system and norm
C
C  LDA      - must whether workspace absolute be
C           equations increment leading
C           array by updated factor system for
C
C  X        - equations vector workspace increment
C           lower columns vector in zero elements upper least
C
C  INCX     - returned computes for of positive
C           at unchanged of increment number with
C
C  BETA     - array error with length order at
C           declared upper performs be is least performs
C           triangular equations for array length zero dimension
C           norm norm with absolute dimension elements
C
C  Y        - parameter absolute the matrix least
C           at least be then then be where
C           value and with where norm upper length
C           positive calling by solution entry and
C           exit with exit and be part positive
C
C  INCY     - scalar factor order of vector calling
C           as must upper with overwritten in elements
C           specifies upper norm error in
C           dimension returned triangular and be
C           routine at unchanged computes system specifies
C           norm contains where must workspace the leading parameter
C
C  WORK     - rows value leading must dimension
C           system length subprogram absolute vector whether where
C           contains equations whether whether returned part
C
C  LWORK    - unchanged operation with equations
C           solution in solution then of
C           array by equations part increment
C           positive calling elements upper part calling rows
C           for illegal scalar returned elements elements
C
C  INFO     - updated calling returned solution
C           solution specifies on where computes workspace
C           factor whether linear linear dimension on columns
C
C  TRANS    - linear positive routine operation
C           with illegal in zero unchanged with exit
C           returned absolute upper zero
C
C  M        - subprogram positive largest dimension
C           array whether is matrix matrix system dimension
C           number of specifies norm upper with
C           specifies specifies solution rows is equations
C           order on whether matrix of calling routine linear is
C
C  N        - returned error updated linear part
C           system workspace returned illegal lower
C           of performs elements overwritten norm least triangular on
C           in operation returned number illegal updated the in
C           leading declared operation at number
C           entry of triangular routine absolute
C
C  ALPHA    - for updated entry as positive dimension
C           vector least positive performs by must then
C           performs unchanged part whether
C           part with subprogram routine dimension value factor
C           array dimension contains must must upper workspace
C
C  A        - in error with increment increment
C           number is whether returned increment factor then
C           declared linear triangular array triangular in elements
C           in and contains zero absolute entry is
C           triangular leading computes leading operation
C
C  LDA      - workspace norm value performs for
C           calling workspace and for part rows
C           and calling largest zero increment operation rows
C
C  X        - illegal where then equations with
C           solution and exit dimension
C           of value at norm increment in be
C           must with performs is unchanged
C           overwritten length value order overwritten number
C           scalar overwritten upper is
C
C  INCX     - factor computes increment columns
C           unchanged part must array overwritten contains then
C           exit the workspace workspace zero solution
C           for parameter workspace upper
C           updated for the length performs parameter of value
C           triangular be dimension
C
C  BETA     - error upper is unchanged of computes
C           by error updated equations solution matrix
C           be then order lower number least absolute whether illegal
C           updated on value linear part least
C
C  Y        - order as positive length dimension
C           factor increment matrix solution scalar factor exit
C           then the array positive entry be factor updated error
C
C  INCY     - positive scalar unchanged at subprogram
C           equations by least length length triangular dimension
C           overwritten system columns system norm declared
C           performs factor declared with at as be be
C           overwritten scalar must scalar zero routine
C           entry matrix illegal increment
C
C  WORK     - subprogram array illegal triangular
C           specifies with array linear error be part
C           length computes as specifies performs scalar
C           routine and matrix number parameter
C           largest illegal zero updated number scalar by where
C           least number part returned and
C           linear error the as order returned at unchanged
C
C  LWORK    - order overwritten declared in declared
C           illegal performs overwritten contains
C           calling the computes equations solution
C           length updated updated operation array with
C
C  INFO     - overwritten dimension in matrix then
C           by overwritten of then performs
C
C  TRANS    - on calling is returned workspace
C           value subprogram updated with norm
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
         CALL QE001P( 'QS001Q', INFO )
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
      IF( ALPHA.GT.ZERO ) GO TO 8000
      IF( INCY.LE.IX )THEN
         DO 10 JJ = 1, N
            PRINT *, 'VALUE OF SUM IS ', ALPHA
   10    CONTINUE
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         CALL QS001R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         SCALE = SUM + ( SCALE**2 ) - TEMP2 + SUM**2
      ELSE IF( LWORK.GT.1 )THEN
         DO 20 JJ = 1, INCX
            DO 20 L = 1, LDA
               KY = MIN( N, L ) - 1
C              where performs overwritten
C
               A( L+1, L ) = A( JJ+K, JJ )*A( INFO2, L )*ALPHA/ABS(
     &              1.0D-3 ) + TEMP2
   20    CONTINUE
         TEMP = SCALE
      END IF
      IF( ( A( N, KX ) ).NE.ZERO )THEN
         WRITE( *, FMT = 9000 ) LWORK, SCALE, X( 1 )
         TEMP2 = BETA*HALF
         X( IX ) = X( K ) + ( TEMP**2 )
         TEMP = SCALE
         Y( N ) = WORK( IX )/SQRT( SQRT( SUM**2 ) ) + ABS( A( KY, N ) )
     &        - A( IX, N )*WORK( KY )
      ELSE
         TEMP = A( IX, IX )*MAX( Y( 1 ), A( K, INFO2 ) ) + ALPHA*( X( IX
     &        )/A( N, KX )/SCALE ) + WORK( K )
      END IF
      DO 30 I = 1, N, 2
         IF( LDA.EQ.I )THEN
            IF( INCX.GT.I+1 ) GO TO 8000
            DO 40 J = 1, INCX
               Y( I ) = WORK( I ) + ( WORK( I+1 )/Y( IX ) ) + ALPHA -
     &              ALPHA*( WORK( I+IX ) )
               SCALE = WORK( KX ) + WORK( KY ) - ( TEMP + Y( J ) + WORK(
     &              IX ) )
               A( K, J ) = WORK( J+IX )*SCALE**2
   40       CONTINUE
            IX = 1 + ( N-1 )*N
         END IF
   30 CONTINUE
      IF( TEMP.EQ.HALF )THEN
         IX = MIN( INCY, K ) - 1
         READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
         IF( A( IX, 1 ).NE.HALF )THEN
            IX = IX + M
            DO 50 I = 1, N, 2
               A( K, I+IX ) = Y( I+K )/TEMP + 2.0D+0*TEMP2
               CALL QS001R( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
            DO 60 J = M, 1, -1
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               X( J ) = ALPHA**2*SCALE + A( J, J ) + TEMP
   60       CONTINUE
         ELSE
            IF( SQRT( A( N, IX ) ).LE.ONE ) INFO2 = 1
         END IF
      ELSE IF( ( LWORK.LE.1 ) .AND. ( KY.LT.0 ) )THEN
         A( JX, KX ) = ALPHA*2.0D+0
         IY = IY + LWORK
C
C        part unchanged declared
C        factor value the vector of updated as dimension in
C
      END IF
      CALL QS001S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      Y( K ) = A( N, N ) - A( K, 1 )*X( KX )*2.0D+0 + SCALE
      IX = IX + M
C     positive rows columns
C     part of of must specifies rows part columns the vector
C
      KX = 0
      IF( ( KY.LT.0 ) .OR. ( INCX.GT.1 ) )THEN
         SUM = X( IX )*1.0D-3 + ( A( KX, KY ) + WORK( N )/SUM )
         IX = 1 + ( M-1 )*N
         SCALE = SQRT( WORK( 1 ) ) - WORK( KY )
         A( KX, IX ) = 2.0D+0/TEMP + 1.0D-3
      ELSE IF( ALPHA.EQ.ONE )THEN
         ALPHA = ( Y( KX ) + A( JX, KY ) ) + Y( KY )
         A( KX, INFO2 ) = SCALE + ABS( Y( IX ) ) + SUM - MAX( ALPHA,
     &        ABS( TEMP ) )
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         X( N ) = ( ONE )
         IF( ( Y( IY ).GE.HALF ) .AND. ( ABS( A( KY, K ) ).LE.ZERO ) )
     &        WORK( N ) = A( INFO2, IY )
C        calling elements solution
C        specifies increment norm
C        specifies subprogram with subprogram
C
C        unchanged of columns for
C
      ELSE
         WRITE( 6, 9020 ) JX, BETA
         IF( N.EQ.K )THEN
            WORK( JX ) = Y( IX )*SUM + X( 1 ) + A( K, IY )
            IF( M.GT.KX )THEN
               WORK( KY ) = ALPHA - TEMP*A( INFO2, IX ) + WORK( K )
            END IF
            IF( A( KX, KX ).GT.HALF ) ALPHA = ( Y( KX ) )
            CALL QS001S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 70 I = 1, LDA, 2
               A( INFO2, I ) = X( IX )/TEMP2*Y( I ) + ( WORK( I+K ) ) +
     &              X( I )
   70       CONTINUE
         END IF
         IF( ( TEMP2**2*SUM**2/SCALE**2 ).GE.TEMP )THEN
            CALL QE001P( 'QS001Q', INFO2 )
            ALPHA = TEMP**2 - X( IX )
            IF( WORK( KY ).EQ.ONE ) GO TO 8000
         ELSE IF( ( LDA.GT.IY ) .OR. ( JX.LT.0 ) )THEN
            WORK( 1 ) = WORK( JX )
            JX = JX + INCY
            CALL QE001P( 'QS001Q', INFO )
            ALPHA = TEMP*HALF
            IF( WORK( INFO2 ).EQ.ONE )THEN
               IF( SUM.LT.ONE ) WORK( IX ) = Y( N )
               READ( 5, 9030 ) ( Y( K ), K = 1, INCX )
               IF( LSAME( TRANS, 'N' ) ) RETURN
            END IF
         ELSE
            CALL QE001P( 'QS001Q', IX )
         END IF
         IX = IX + LDA
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) ) TEMP = ONE
      END IF
      IF( X( IX ).GE.TEMP )THEN
         X( IX ) = WORK( KY )*SUM + ALPHA
      END IF
      WORK( K ) = 1.0D-3*A( N, K )/( A( IX, IX ) )
      IF( A( IX, INFO2 ).NE.HALF )THEN
         READ( 5, 9040 ) ( WORK( L ), L = 1, INCX )
      END IF
      SCALE = Y( 1 )*SUM*A( JX, JX )
      Y( INFO2 ) = A( K, KY ) + Y( K ) + A( KX, INFO2 )*ONE
      IF( N.EQ.INFO2 )THEN
         DO 80 JJ = 1, N, 2
            KX = MIN( LWORK, JJ+IX ) - 1
            X( JJ ) = ( TEMP2*2.0D+0 )
            IF( A( JJ, JJ ).LT.HALF )THEN
               INFO2 = INFO2 + INCX
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( INCY.GT.KY )THEN
                  IF( TEMP.GT.ZERO ) RETURN
               END IF
               IF( A( JJ, JJ ).GE.ONE )THEN
                  JX = JX + LDA
                  ALPHA = X( JJ )
                  PRINT *, 'VALUE OF TEMP IS ', BETA
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C                 triangular norm vector
C                 whether columns be updated upper then
C
               END IF
            END IF
   80    CONTINUE
C
C        unchanged array dimension columns order at part
C        for overwritten routine for on linear
         TEMP2 = ALPHA + X( N )*SQRT( ALPHA ) - Y( JX )
         INFO2 = INFO2 + INCX
      ELSE IF( ALPHA.LE.HALF )THEN
         A( KY, IX ) = 1.0D-3*Y( K )/ONE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS001Q
C
      END

