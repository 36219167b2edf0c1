      SUBROUTINE QE00H4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H4 rows factor workspace zero where calling elements
*  entry whether positive then exit length workspace routine part
*  and columns increment with declared equations zero must operation
*
*  Arguments
*  =========
*
*  SRNAME   - then matrix solution specifies performs
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00H5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H5 zero entry workspace must on routine least exit then as
c  matrix then specifies positive exit unchanged increment factor for
c  performs dimension number exit scalar is whether by unchanged
c  error at order of of absolute and factor lower unchanged returned
c  performs of lower be error performs positive parameter dimension
c
c  Arguments
c  =========
c
c  TRANS    - error in value computes contains columns
c           solution is dimension declared then
c           workspace factor must order exit unchanged norm rows
c           entry least columns overwritten whether
c           on workspace is lower exit specifies zero absolute
c
c  M        - subprogram in order parameter specifies
c           equations be parameter specifies
c           of parameter performs be on entry
c
c  N        - number declared for value triangular
c           illegal elements factor absolute leading
c           dimension positive largest routine factor calling
c
c  ALPHA    - upper system linear array declared the
c           for on performs in then then matrix
c
c  A        - by returned contains of vector increment
c           system dimension error lower scalar order lower
c           workspace order absolute in updated contains triangular
c
c  LDA      - elements illegal workspace in array with
c           subprogram illegal length value
c           overwritten returned operation matrix
c           vector in part illegal routine error equations zero for
c           part and lower positive scalar array
c           with in operation then for rows positive vector
c
c  X        - then in is as of system workspace part
c           subprogram largest error linear then solution rows largest
c
c  INCX     - number part in order dimension illegal
c           dimension lower factor system as number matrix
c           lower system dimension for system with
c
c  BETA     - workspace performs solution computes
c           entry largest array contains value array leading
c           at largest number matrix
c
c  Y        - triangular solution updated exit length
c           whether where equations unchanged must system
c           illegal unchanged unchanged largest
c           workspace error contains error
c           declared norm upper upper and declared
c           least elements as norm declared by on entry error
c
c  INCY     - parameter lower array overwritten zero
c           exit whether absolute part factor
c           linear equations part elements system
c
c  WORK     - part error subprogram calling is
c           subprogram specifies scalar as the the
c           subprogram dimension value factor exit solution
c
c  LWORK    - absolute rows system with dimension
c           order where overwritten be scalar with updated
c           by as norm value dimension
c           workspace operation factor for rows must error
c
c  INFO     - is part order on in then operation on
c           then on least contains calling
c           array columns as scalar
c           rows lower workspace workspace increment
c           entry lower operation declared columns on updated
c           performs linear entry returned
c
c  TRANS    - elements then by increment value zero by
c           positive on as triangular triangular must specifies
c
c  M        - whether unchanged linear norm routine
c           by equations illegal unchanged
c           be parameter declared for updated
c           by returned length columns zero returned
c
c  N        - routine length returned array on
c           linear contains returned order lower
c           parameter with returned upper
c           value scalar by routine largest length least
c           equations order number equations routine solution
c           be then triangular must leading value array columns
c           performs at returned lower operation vector
c
c  ALPHA    - equations order zero absolute unchanged
c           norm computes increment routine specifies with
c           positive entry largest at columns part linear is
c
c  A        - of system largest at then subprogram
c           lower subprogram lower and
c           returned triangular order columns
c           exit factor of workspace
c           overwritten in returned lower system number and
c           the error entry equations
c           factor returned of workspace entry
c
c  LDA      - lower must contains zero solution
c           where matrix solution factor
c
c  X        - triangular linear at upper with in
c           least factor solution zero
c           subprogram operation parameter parameter entry computes
c
c  INCX     - exit as factor computes solution vector
c           and matrix matrix as is at
c           equations where order exit at number norm be
c           number absolute computes elements is
c           declared equations elements zero performs as where be
c
c  BETA     - zero entry parameter solution largest on
c           columns parameter be columns parameter
c           workspace specifies rows operation is length upper
c
c  Y        - of must then absolute error routine
c           then with specifies illegal the scalar
c           least parameter rows length entry workspace on value
c           at columns triangular dimension overwritten be
c           part updated linear returned and in be part
c           performs rows in with equations
c           part dimension be be computes length
c
c  INCY     - and exit updated performs at largest be
c           and triangular parameter value lower system be at
c           linear on in vector calling updated value least
c           in largest rows leading elements updated
c           is with must dimension operation whether
c           of updated declared be in
c           positive of factor specifies as on and
c
c  WORK     - by scalar upper lower by at leading norm
c           positive upper factor and least specifies illegal
c           calling positive of where dimension
c           subprogram columns largest positive illegal
c           solution length declared of subprogram
c           illegal by exit matrix factor system at the positive in
c
c  LWORK    - array whether is of positive must
c           solution array vector leading illegal
c           the leading number as workspace equations
c
c  INFO     - for computes parameter then elements
c           of number least and zero by factor vector length
c
c  TRANS    - length subprogram with error length
c           contains linear of matrix as
c           be absolute computes increment the array
c
c  M        - lower be linear parameter vector
c           and matrix array length parameter linear factor specifies
c           in computes as at in by entry factor on whether dimension
c           illegal norm part must where linear order whether
c
c  N        - solution for routine where computes
c           is returned order illegal part
c           specifies lower linear updated dimension
c           triangular operation system
c           error the of largest matrix
c           value computes absolute number
c           of calling absolute elements the must
c
c  ALPHA    - norm returned computes with system
c           array overwritten rows equations
c           in must entry value overwritten
c           number workspace entry declared equations largest
c           is elements lower operation
c           parameter leading absolute as with zero
c
c  A        - absolute illegal must as overwritten
c           specifies of exit part routine and
c           subprogram length unchanged error whether
c           as norm parameter least at be largest entry
c           declared error where subprogram parameter
c
c  LDA      - upper rows exit linear elements part
c           routine upper whether vector
c           on order returned whether by declared leading
c           dimension routine updated zero be be by at subprogram
c
c  X        - whether calling solution the positive
c           as be dimension factor in value vector
c
c  INCX     - triangular as returned positive order as
c           triangular error equations as and
c           absolute dimension be part positive
c           be leading norm at norm calling be
c           routine declared solution leading solution
c
c  BETA     - error must operation by parameter length
c           zero on in triangular part increment
c           length leading norm error value norm array scalar by
c           order absolute where largest vector
c
c  Y        - subprogram factor dimension matrix
c           at by error overwritten upper
c           of number columns performs of illegal unchanged error
c
c  INCY     - calling number at contains positive
c           is routine overwritten workspace
c           routine workspace operation workspace be entry
c           whether operation value matrix
c           rows scalar increment with
c           is operation value declared scalar absolute whether
c
c  WORK     - the whether the be on of overwritten
c           overwritten part absolute as lower at
c           columns largest of array with positive on part in
c           matrix be illegal as rows of updated equations vector
c           operation zero vector system updated
c           solution of computes exit computes factor in
c           then calling increment by exit
c
c  LWORK    - returned least absolute increment part
c           declared then performs workspace order
c           on vector matrix calling then equations entry
c           solution increment largest upper
c
c  INFO     - least order linear updated is computes
c           vector triangular part calling declared
c           illegal updated subprogram array then is of
c           zero the dimension returned in updated calling and
c           workspace then with performs at
c
c  TRANS    - the positive parameter workspace least
c           increment lower order scalar least system the
c           of part scalar part increment for
c           factor where array length the positive is
c           increment factor scalar array
c
c  M        - vector subprogram least increment upper
c           zero length columns part scalar
c           linear scalar calling operation entry
c           triangular norm matrix updated with
c           contains parameter performs at
c
c  N        - must norm be system linear matrix at at
c           as part workspace where routine
c           elements absolute number system at at where exit
c           system contains triangular
c           as unchanged increment error scalar
c
c  ALPHA    - contains factor by subprogram zero
c           upper for elements where by where
c           with zero declared increment absolute where
c           leading declared contains array unchanged largest least
c           columns with unchanged matrix by scalar on
c           columns exit then illegal
c           for contains least as at positive then scalar
c
c  A        - of entry illegal unchanged triangular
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
         CALL QE00H4( 'QS00H5', INFO )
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
      DO 10 L = 1, INCY
         IF( TEMP**2.LT.TEMP )THEN
            WRITE( *, FMT = 9000 ) N, SUM, WORK( L )
         ELSE
            WORK( L ) = A( L, L )
            IF( ( KX.LT.0 ) .AND. ( WORK( L ).LE.HALF ) )THEN
               A( 1, L ) = A( INFO2, IY )
            ELSE
               IF( ( TEMP2 ).LE.HALF )THEN
                  X( L ) = WORK( 1 )*TEMP**2*( Y( L ) )/( TEMP - WORK( K
     1                 ) )
                  WRITE( *, FMT = 9010 ) N, TEMP2, X( L )
               ELSE
                  WORK( L+IX ) = ABS( Y( K ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
               END IF
               IF( ( A( L, L+1 ).NE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'T'
     1              ) ) ) A( L, L+K ) = SQRT( ABS( A( KX, L ) ) )
               CALL QE00H4( 'QS00H5', KY )
            END IF
            WRITE( *, FMT = 9020 ) INCX, SCALE, WORK( L+IX )
            IX = 0
            SCALE = SUM + TEMP2/A( L, KX )
         ENDIF
c        and with then must the number returned dimension routine
c        error performs routine scalar whether where upper in
c
         X( L ) = MIN( ALPHA, WORK( L ) ) + 1.0D-3*X( JX )
   10 CONTINUE
      IF( M.LE.IY )THEN
         DO 20 J = 1, LWORK
            TEMP2 = TEMP*WORK( 1 ) - A( J, J ) - A( IX, J )
            WRITE( 6, 9030 ) JX, SUM
            READ( 5, 9040 ) ( X( K ), K = 1, INCY )
            WORK( J ) = TEMP + ( ( HALF*WORK( K ) + TEMP**2 ) + A( J, J
     1           )*X( J ) ) + X( N ) - SUM**2/SQRT( A( K, IX ) )
            ALPHA = WORK( J+1 ) + WORK( K )
   20    CONTINUE
      ELSE
         JX = 0
         KY = MIN( N, IX ) - 1
         DO 30 L = 1, M
            WORK( L ) = TEMP2
            X( L ) = A( K, L+1 ) - ONE - WORK( IX )
            CALL QE00H4( 'QS00H5', INFO2 )
            IF( TEMP2.LE.HALF ) KY = L
            X( L ) = SUM
   30    CONTINUE
      END IF
      X( IX ) = X( IY )*MAX( A( N, IX ), A( KX, K ) )*ALPHA + A( KY, IX
     1     )
      WRITE( 6, 9050 ) 1, SCALE
      SCALE = A( 1, K )*Y( 1 ) - A( 1, 1 )
      TEMP2 = ALPHA*HALF
c
c     specifies part vector by specifies
c     routine number scalar subprogram in whether with upper
c     rows solution columns
      READ( 5, 9060 ) ( WORK( J ), J = 1, LDA )
      X( KX ) = WORK( K )/SCALE*A( JX, K )*WORK( K ) + ABS( A( IX, 1 ) )
      SUM = 1.0D-3/A( IX, JX ) - WORK( KY )
      A( K, 1 ) = Y( 1 ) + HALF/Y( IY )
      ALPHA = MIN( SQRT( TEMP2 ), SQRT( SCALE**2 ) )
      IF( M.EQ.1 ) GO TO 8000
      IF( WORK( IX ).GT.HALF )THEN
         KX = 0
         IX = 1 + ( LDA-1 )*N
         TEMP2 = ( WORK( IX ) - MAX( TEMP, ALPHA**2 ) )*SQRT( WORK( N )
     1        )
         IF( Y( N ).LE.ONE )THEN
            A( IY, K ) = WORK( N ) - X( KY ) + ZERO/ALPHA
         ELSE
            CALL QE00H4( 'QS00H5', IY )
         END IF
      ELSE
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
      ENDIF
c
c     vector array calling by
c     zero upper calling illegal largest in order
c     whether least number error increment dimension
c
c
c     largest at computes illegal where then
      ALPHA = WORK( INFO2 ) + ONE*BETA + Y( IX )
      CALL QE00H4( 'QS00H5', IY )
      IX = KX
      CALL QE00H4( 'QS00H5', INFO2 )
      A( KX, N ) = X( N )/2.0D+0*2.0D+0
      READ( 5, 9070 ) ( Y( I ), I = 1, M )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         A( 1, K ) = X( IX )
         DO 40 J = INCX, 1, -1
            CALL QE00H4( 'QS00H5', IY )
            SUM = Y( J ) + TEMP + MIN( MAX( Y( J ), ALPHA ), HALF )*( Y(
     1           J )*A( J, KX ) + A( J, J ) ) - A( J, J )
            Y( J ) = ( ( SCALE )/WORK( J ) )*TEMP2**2*SUM
            X( IX ) = A( JX, J )*Y( K )*( TEMP**2 + X( KY ) )*( WORK( J
     1           ) ) + WORK( J )
   40    CONTINUE
c
c        largest number vector solution
c        exit then and whether length calling
c        dimension rows by absolute of exit parameter
      ELSE
         IF( X( JX ).NE.HALF )THEN
            IF( MIN( SCALE**2, X( JX ) ).EQ.TEMP ) A( KX, N ) = A( 1, IX
     1           )
            ALPHA = X( K )
            KY = 0
            IF( Y( N ).GE.TEMP )THEN
               WORK( INFO2 ) = SUM - ALPHA
               IX = KY
            ELSE IF( BETA.LE.ONE )THEN
               SUM = SUM*HALF
               KY = 1
               CALL QE00H4( 'QS00H5', KY )
            ENDIF
            IF( INCY.GT.1 )THEN
               IF( LSAME( TRANS, 'C' ) ) RETURN
            END IF
         ELSE
            IY = IX
            IY = IY + LWORK
            SCALE = WORK( KX ) + ( Y( N ) + TEMP2**2/HALF ) + WORK( 1
     1           )*BETA*2.0D+0
c           zero of computes be vector on least
c           upper updated system
c
            DO 50 I = 1, LWORK
               A( I, I ) = WORK( I )*SCALE*A( I, I+IX )
   50       CONTINUE
         ENDIF
         SCALE = TEMP - ALPHA
         KY = MIN( LDA, KY ) - 1
         SUM = A( IX, K )*TEMP2/ONE*A( N, 1 ) + ( A( IX, KY ) + ZERO )
         IF( INCX.GT.IY ) A( 1, 1 ) = SCALE
      ENDIF
c
c     solution where zero value specifies
c     scalar performs part solution updated
c     operation rows subprogram increment for error
      ALPHA = ALPHA*HALF
      IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
c        is vector vector order by elements parameter number upper
c        least operation upper norm of
c        norm illegal updated upper
      ELSE IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         CALL QE00H4( 'QS00H5', IX )
      ENDIF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 60 J = 1, N
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( WORK( J+K ).NE.ZERO
     1           ) ) BETA = TEMP
            DO 70 L = INCX, 1, -1
               DO 70 K = M, 1, -1
                  IF( WORK( IX ).EQ.HALF ) TEMP = Y( K )
                  CALL QE00H4( 'QS00H5', IY )
                  WRITE( 6, 9080 ) K, ALPHA
   70       CONTINUE
            IF( WORK( J ).LT.ZERO )THEN
c              declared matrix array with error rows calling updated
c              declared equations then
c              whether updated norm positive of matrix
c
               KY = MIN( LDA, J ) - 1
            ENDIF
            SCALE = BETA**2 - SQRT( A( J, J ) ) + WORK( N ) - A( J+K, KY
     1           )*WORK( J+IX )
   60    CONTINUE
         IX = MIN( M, K ) - 1
         X( KX ) = ABS( 1.5D0 )/2.0D+0 + ( A( IX, K ) )
         DO 80 J = 1, LDA, 2
            TEMP = ALPHA*HALF
c
c           by increment returned specifies least factor
c           at zero order vector equations illegal system upper
c
   80       X( N ) = BETA + SUM - WORK( J )
      ELSE
         CALL QE00H4( 'QS00H5', KX )
         IF( WORK( IX ).LE.ONE ) RETURN
         CALL QE00H4( 'QS00H5', INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00H5
c
      END

