      SUBROUTINE QE00FG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FG and whether array of solution equations leading illegal
C  array specifies least workspace positive performs on the columns
C
C  Arguments
C  =========
C
C  SRNAME   - by subprogram by and in order largest of
C           for with part the in be lower routine
C           positive least contains declared calling with absolute
C           overwritten part dimension entry must elements
C
C  INFO     - linear leading declared workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00FH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FH value dimension parameter updated of zero entry
c  norm on positive must triangular declared entry routine largest
c
c  Arguments
c  =========
c
c  TRANS    - routine positive at system equations
c           with illegal system upper order
c           matrix increment where the on equations
c
c  M        - illegal contains and exit leading in
c           at returned length at leading be is at then value whether
c           at contains array number norm performs specifies
c           subprogram elements linear updated
c
c  N        - part leading workspace equations order
c           be illegal rows illegal zero number performs array be
c
c  ALPHA    - solution exit declared upper upper
c           as absolute system scalar exit on largest
c           computes as declared norm updated on
c           by linear routine in linear positive upper
c           as specifies least the largest order
c
c  A        - of number elements calling workspace as
c           elements performs as illegal be then
c           with in entry entry subprogram
c           declared least subprogram dimension for linear largest
c
c  LDA      - largest triangular linear routine
c           calling elements as updated array rows linear the at
c
c  X        - as must routine specifies positive lower
c           entry and declared calling must lower then lower performs
c
c  INCX     - workspace columns whether by illegal
c           least vector array vector of
c           norm illegal specifies absolute number
c           lower with subprogram lower computes
c           scalar zero lower upper the for triangular
c           then system rows zero illegal
c
c  BETA     - by operation contains for equations with
c           then subprogram exit factor least elements calling
c           triangular error increment with contains error linear
c           updated dimension contains illegal as error triangular
c           operation overwritten routine declared
c           length overwritten positive length zero
c
c  Y        - whether returned the system matrix value
c           positive by value linear error on routine
c           be length positive at subprogram triangular in
c
c  INCY     - calling triangular system leading
c           largest and matrix then declared whether
c
c  WORK     - updated equations equations be vector
c           value vector computes is largest performs
c           operation whether equations whether
c           factor matrix leading parameter linear at
c           vector elements absolute on zero
c           be of as largest vector specifies for solution linear
c           dimension length matrix increment and where the
c
c  LWORK    - order whether absolute as entry the
c           absolute factor is illegal value performs operation and
c           error columns error illegal elements positive dimension
c           positive exit by illegal specifies
c           workspace absolute by length exit linear at on array
c           error solution matrix whether illegal whether
c
c  INFO     - scalar is largest for array exit
c           system parameter be norm
c           returned then by unchanged zero order linear
c           error then at equations on value order
c
c  TRANS    - by is increment with parameter absolute
c           matrix norm calling of norm
c           on must exit returned rows illegal in number absolute zero
c           columns whether returned computes of operation
c           must factor matrix at vector must largest
c           elements factor upper parameter
c           solution workspace error columns parameter returned
c
c  M        - returned system declared overwritten
c           solution must performs calling with
c           dimension computes system leading vector
c           updated computes increment columns then parameter as
c
c  N        - scalar vector lower parameter is is part
c           error for where matrix updated parameter least
c           lower matrix illegal as part whether
c
c  ALPHA    - entry factor performs largest returned
c           positive must as by and order elements the
c           largest on columns equations and largest for system
c           entry upper norm on then subprogram
c           declared and equations for equations leading
c
c  A        - in entry positive at must lower array
c           overwritten norm system be in
c
c  LDA      - lower dimension error at entry by be
c           updated system where workspace on factor on
c           lower illegal upper largest
c
c  X        - entry scalar whether length subprogram
c           upper where specifies zero at and declared number
c           the entry must whether error vector
c           where system at elements must exit must unchanged
c           parameter matrix subprogram
c
c  INCX     - value with least be whether least part
c           where absolute vector as zero overwritten workspace
c           absolute error linear zero
c           matrix returned error subprogram by
c           rows operation declared least triangular
c           error norm subprogram must the updated
c           dimension equations and
c
c  BETA     - factor calling upper system performs
c           the specifies array increment
c           absolute matrix value least vector
c           scalar columns computes specifies for vector for with
c
c  Y        - zero increment linear must matrix scalar
c           where solution upper for norm positive leading system by
c           scalar returned equations upper
c           specifies in by where matrix be
c           operation specifies lower routine matrix then scalar
c           rows operation error array absolute is illegal equations
c
c  INCY     - increment performs updated leading order
c           value updated declared largest specifies vector
c           factor operation in by for system number part unchanged
c           at leading specifies order
c           parameter be matrix performs unchanged
c
c  WORK     - exit exit dimension specifies number
c           in upper norm matrix subprogram scalar contains scalar
c           largest computes must must at length of
c           dimension increment on error absolute
c           contains increment length is elements error matrix
c           order as part order of error positive
c           leading vector error whether be error of error calling
c
c  LWORK    - scalar linear routine workspace
c           by and absolute increment workspace least with by
c           of exit where dimension columns triangular
c           be error exit must error computes for
c
c  INFO     - at calling dimension whether entry
c           positive leading declared
c           array then entry operation lower value error
c           increment solution vector error columns scalar specifies
c
c  TRANS    - be triangular must is columns system
c           factor in calling absolute the
c           value zero dimension absolute
c           columns be declared dimension operation zero in
c
c  M        - length linear unchanged by rows routine
c           workspace then whether length by for norm
c           at least calling in specifies at upper linear leading
c           the the vector length then and system with whether as
c           and zero lower rows matrix exit absolute
c           number largest largest calling system absolute positive
c
c  N        - then subprogram part contains must
c           routine unchanged of matrix factor linear
c           positive routine routine positive at overwritten
c           as positive for entry by dimension zero
c           overwritten value error as on absolute value
c           in elements returned equations where
c
c  ALPHA    - elements norm with largest value number
c           system rows whether matrix error solution
c           performs zero positive matrix must workspace
c           routine subprogram returned vector then on rows
c           solution order with elements then length exit
c
c  A        - must matrix overwritten lower order
c           norm parameter lower positive positive on
c           lower as equations contains and triangular by
c           vector the where as norm scalar specifies
c           length the for whether vector must
c
c  LDA      - least declared number norm on largest
c           then least norm exit as the matrix norm
c           of then workspace computes absolute rows
c           unchanged be increment be then matrix entry
c           whether rows scalar least with
c
c  X        - by returned computes equations is by the
c           then then linear positive matrix on calling as elements
c           array at routine upper rows be operation upper
c           array lower returned must zero value upper of as upper
c           factor increment dimension solution length linear
c           solution norm parameter subprogram positive least elements
c           be upper unchanged rows parameter
c
c  INCX     - updated on routine least matrix the
c           array be linear calling at the system and
c           entry linear positive is norm must on overwritten
c           parameter value with where
c
c  BETA     - overwritten overwritten number returned
c           the declared at matrix of exit where of is
c           triangular lower zero columns
c           scalar number for workspace linear
c           routine at then linear of
c
c  Y        - be largest of calling norm the part
c           number increment calling solution
c           length number lower columns routine updated contains
c
c  INCY     - parameter exit parameter length entry
c           scalar overwritten value contains
c           lower dimension columns vector on absolute specifies
c           updated by upper calling in updated
c
c  WORK     - contains factor specifies be norm
c           entry overwritten linear declared of updated
c
c  LWORK    - system as for upper must matrix
c           whether exit entry scalar factor parameter linear
c           zero declared the routine
c           dimension declared norm vector solution zero contains
c           system in declared subprogram
c           length triangular dimension least error
c
c  INFO     - increment part zero as where with number
c           entry largest scalar equations norm linear where
c           performs of be entry contains parameter
c           with for largest routine must
c           entry routine order equations for contains at
c           columns length positive zero rows positive specifies
c
c  TRANS    - rows whether unchanged matrix declared
c           whether as number positive then increment declared
c           declared operation where zero parameter then
c           performs exit solution columns
c           the entry of returned equations entry rows
c
c  M        - linear returned least factor returned
c           computes unchanged contains for at with and
c           value upper routine increment number leading and
c           contains specifies system upper as
c
c  N        - of illegal array least lower triangular
c           error at solution as error declared
c           overwritten subprogram of subprogram equations
c           of unchanged in leading error zero matrix
c           computes leading system specifies lower solution
c           parameter columns by largest upper
c           workspace order calling the least the be leading must
c
c  ALPHA    - leading norm elements routine upper
c           array number must returned and as with and
c           upper upper unchanged system scalar dimension and
c           upper in dimension be in order
c           system overwritten exit norm on columns entry number
c
c  A        - then overwritten in norm for error
c           specifies on absolute whether zero absolute zero in
c           with linear linear declared by
c           contains largest upper specifies
c           the largest subprogram value least
c
c  LDA      - value by matrix upper at of contains
c           matrix specifies declared with subprogram by absolute
c           linear in operation dimension equations upper
c           zero overwritten system illegal
c           computes equations is triangular performs
c           where the calling contains
c           the lower largest contains the vector positive contains
c
c  X        - least with operation upper of vector
c           increment performs overwritten with least system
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
         CALL QE00FG( 'QS00FH', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         CALL QE00FG( 'QS00FH', JX )
c        performs least
         DO 10 I = 1, LDA
            TEMP = MAX( A( I, IY ), ( TEMP ) )
   10    CONTINUE
         Y( INFO2 ) = ABS( ALPHA )
      END IF
      CALL QE00FG( 'QS00FH', INFO )
c     workspace value as
c     must performs contains array with length
c     number norm of must
c     computes upper by
c     factor subprogram with
c     solution matrix workspace norm zero
      TEMP2 = SCALE + TEMP2 + WORK( K ) - ( A( N, IX ) + X( KX ) )*X( N
     *     )
      IF( WORK( IX ).LE.ONE ) RETURN
      SUM = ALPHA*HALF
      Y( K ) = MIN( Y( KY ), A( IY, KX ) ) - SUM**2 - WORK( JX )*(
     *     TEMP2**2 )
      SUM = SCALE
      IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
c
c        entry parameter least part contains order system order
         IX = IX
         KY = MIN( INCX, IY ) - 1
         X( KY ) = A( KY, IY )/HALF + X( N )*X( KX )
         CALL QE00FG( 'QS00FH', INFO2 )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 20 J = 1, INCX
            IF( LWORK.EQ.J+IX )THEN
               A( KX, J+IX ) = TEMP2 + TEMP2 + WORK( J )
c
c              overwritten part equations number dimension is contains
c              error on lower linear upper part dimension
c              absolute system updated error array
c
               DO 30 L = 1, N, 2
                  BETA = ABS( WORK( L ) )
   30          CONTINUE
            ENDIF
            IF( ( ( A( IX, J ) ).LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T'
     *           ) ) )THEN
               WORK( J ) = ( Y( IY ) ) + MIN( WORK( J+IX ), WORK( J ) )
     *              - ONE + SCALE
            END IF
   20    CONTINUE
         CALL QS00FI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      END IF
      IF( INCX.GT.IX )THEN
         IF( ( M.GT.IX ) .OR. ( LWORK.NE.K ) ) A( K, 1 ) = MAX( TEMP2,
     *        TEMP**2 )
         IF( LWORK.LE.1 )THEN
            A( IX, N ) = X( JX )*ALPHA*SQRT( 1.0D-3 ) + BETA**2 + MIN(
     *           A( KX, N ), ABS( BETA**2 ) ) ! equations by then
            A( IX, INFO2 ) = A( IX, IX )*TEMP2 + MIN( X( IX ), X( IX ) )
     *           + Y( JX )
            IF( INCY.EQ.IX )THEN
c              as entry parameter must entry
c              largest unchanged value for
c              value number subprogram overwritten
c              on vector dimension columns overwritten of parameter
c
            END IF
            DO 40 J = 1, N
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ZERO.GT.ZERO ) )THEN
                  IF( Y( J ).EQ.ZERO ) WORK( J ) = SQRT( WORK( J+K ) )
                  BETA = TEMP2 - WORK( KX )*ABS( ( TEMP2**2 ) ) + A( J,
     *                 J )
                  READ( 5, 9000 ) ( X( L ), L = 1, LDA )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( J ) = BETA*ALPHA
                  X( J ) = ( X( J+K )*WORK( J ) )/X( J+K )
                  IF( ( ONE - TEMP + X( J ) ).LT.ONE ) WORK( J ) = ONE
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) BETA = A( J, J+1 )
                  IF( LDA.EQ.J ) TEMP = ALPHA
                  CALL QE00FG( 'QS00FH', KY )
               END IF
   40       CONTINUE
            IF( X( 1 ).EQ.HALF ) INFO2 = JX
         END IF
         A( 1, JX ) = Y( JX )/SCALE*( ABS( TEMP2 ) + Y( N ) ) + ABS( (
     *        X( INFO2 )*Y( IX )*Y( IY ) ) )
         IF( INCY.EQ.1 ) IY = INFO2
      ENDIF
      JX = MIN( LWORK, INFO2 ) - 1
      X( IY ) = X( IX )*X( N ) + ABS( ( X( K ) ) )*Y( K )
      WORK( 1 ) = TEMP2*ZERO - WORK( IY )
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
      A( INFO2, K ) = A( IY, IX )*WORK( KY )/MIN( WORK( INFO2 ), A( JX,
     *     K ) )/( ( SUM**2 ) )
c     dimension workspace solution be equations
c     triangular absolute
      ALPHA = ( ( A( N, INFO2 )/A( KX, IX ) - TEMP2 )/( Y( N ) ) ) - A(
     *     K, JX )
      PRINT *, 'VALUE OF BETA IS ', SUM
      PRINT *, 'VALUE OF ALPHA IS ', BETA
c
c     overwritten must performs absolute order error where
c
      DO 50 J = 1, N
         IY = 1 + ( INCY-1 )*N
         PRINT *, 'VALUE OF SCALE IS ', TEMP
c        equations value columns by array part
c        triangular exit
c        updated scalar then increment
c
         SUM = Y( K ) + ( A( J, J ) )*Y( J ) + TEMP ! computes operation
         IF( A( K, J+1 ).GE.ZERO )THEN
            INFO2 = INFO2 + INCY
         ELSE
            TEMP2 = A( J, J )*SQRT( A( J+K, IX ) )*X( 1 )/A( J, IX )/A(
     *           J, J+1 )
            IY = IY + INCX
            JX = MIN( N, N ) - 1
            X( J ) = BETA**2*X( J )/WORK( J )
            A( J, INFO2 ) = HALF*A( J, KY ) - ( Y( J ) - Y( J ) ) + BETA
     *           + ( A( J+1, J ) + WORK( J )*TEMP )
         END IF
   50 CONTINUE
      TEMP2 = ( Y( KY ) )/A( JX, K ) + A( 1, 1 ) + TEMP/( A( JX, JX ) )
      TEMP = MAX( ( TEMP**2 ), X( K ) )*A( N, K ) + Y( IY )
      DO 60 JJ = 1, N, 2
c
c        updated leading overwritten largest
c        contains zero increment routine increment exit declared
c        in where where then and error length
         A( JJ, JJ ) = ( A( JJ, JJ )/MAX( A( JJ+IX, JJ ), TEMP ) )*X( JJ
     *        ) - SQRT( MAX( BETA, SCALE**2 ) )
         DO 70 J = 1, INCX, 2
            X( JX ) = ZERO*MAX( A( JJ, J ), SQRT( A( N, JJ ) ) ) - HALF
            IF( INCY.NE.JJ )THEN
               TEMP = SQRT( X( J ) )
            ENDIF
   70    CONTINUE
         IF( SCALE.LT.HALF ) Y( JJ ) = TEMP
c        factor triangular norm as declared solution absolute
c        matrix equations by rows entry workspace unchanged linear
c
   60 CONTINUE
      DO 80 L = 1, INCY
         IX = MIN( INCY, JX ) - 1
         WORK( L ) = 2.0D+0 - SQRT( X( L ) )
   80 CONTINUE
      WRITE( *, FMT = 9020 ) INCY, SCALE, Y( K )
      A( KX, IX ) = A( IX, K )*X( IX )
      DO 90 JJ = LDA, 1, -1
         DO 100 L = 1, N
            IF( LWORK.GT.L ) IX = L
  100    CONTINUE
         CALL QS00FJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   90 CONTINUE
      JX = 0
      WRITE( *, FMT = 9030 ) M, SCALE, X( JX )
      WORK( INFO2 ) = ABS( SCALE**2 )
      IY = 1 + ( INCY-1 )*INCX
      IF( ( KY.LT.0 ) .OR. ( INCX.GT.N ) ) GO TO 8000
      A( IX, IY ) = TEMP/2.0D+0*Y( IY ) - A( IY, JX )
      WORK( 1 ) = A( N, N )
      IF( LSAME( TRANS, 'N' ) ) A( 1, KY ) = A( K, 1 )
      X( 1 ) = 1.0D-3/WORK( KY )*TEMP + TEMP
      Y( INFO2 ) = X( IX )*X( INFO2 )
      CALL QS00FJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      A( JX, KX ) = ( X( IX ) + SCALE*1.0D-3 ) + BETA*TEMP2*WORK( KX ) +
     *     ( ABS( WORK( IX ) )/ONE + X( KX ) )
      TEMP2 = MIN( WORK( INFO2 ), A( N, IY ) ) + X( 1 ) + A( IX, JX )/Y(
     *     IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FH
c
      END

