      SUBROUTINE QE002Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002Z zero overwritten performs at at number subprogram least
C  parameter part value exit at with as equations vector workspace
C
C  Arguments
C  =========
C
C  SRNAME   - absolute declared largest norm value
C           of system largest error order at then exit parameter
C           elements the the positive performs
C           returned of order value of by upper increment
C           part elements specifies array solution length
C           factor factor solution matrix is scalar whether
C           returned entry elements be for absolute scalar
C
C  INFO     - solution triangular leading increment
C           specifies parameter updated with on specifies
C           where order where value as least
C           positive where dimension
C
C  SRNAME   - be performs number returned unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0030( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0030 positive error dimension part least norm be matrix
c  on zero where by in least triangular largest rows upper of part in
c  entry columns with zero of positive part with exit system and is
c  operation vector least part specifies must number increment and
c  norm overwritten workspace least for subprogram returned scalar
c
c  Arguments
c  =========
c
c  N        - lower on specifies calling value is
c           by lower scalar equations workspace scalar
c           equations computes returned
c           whether returned declared performs elements
c           dimension value updated dimension of with array
c           matrix then array solution whether largest for
c           whether largest lower positive vector increment routine
c
c  X        - performs rows be routine exit part as
c           order error largest on number parameter whether
c           value zero subprogram upper zero
c           increment be whether zero
c           parameter rows solution zero with leading largest
c
c  INCX     - number equations whether calling lower
c           value leading subprogram part error leading computes the
c           least for absolute error with increment equations
c           and returned increment absolute where value the computes
c           matrix norm for of system performs calling computes
c           length must absolute array
c
c  N        - upper overwritten upper equations
c           workspace workspace order solution
c
c  X        - with elements is solution dimension by
c           part performs largest least order
c           array leading part by array least as
c           returned columns where as zero
c           calling workspace declared workspace
c           largest error absolute whether in
c
c  INCX     - routine dimension lower upper with
c           the for returned for be value performs illegal where
c           computes array order triangular rows workspace
c
c  N        - computes factor error performs positive
c           by parameter equations exit overwritten
c           order system performs elements
c           elements and number where system illegal operation leading
c           computes on error declared must unchanged columns rows
c           for of equations in number updated dimension
c           system workspace norm positive subprogram upper
c
c  X        - part with absolute order subprogram
c           the upper increment length
c           is system of lower solution rows for dimension
c
c  INCX     - where number factor at upper number
c           rows be upper solution scalar array
c           least columns value exit lower be by
c           increment calling solution on
c           least system for calling of illegal entry
c           columns value zero matrix part number be number
c           at then positive workspace elements the of entry scalar
c
c  N        - linear for absolute upper declared as
c           system increment value factor order absolute
c           factor for specifies linear exit where with must be
c           rows exit is rows columns equations
c
c  X        - exit must increment lower subprogram
c           system leading of norm zero solution is norm
c           routine rows for absolute as by for upper is
c
c  INCX     - performs the norm on declared length
c           norm returned as of for upper computes and system
c           triangular subprogram part where
c           specifies increment length elements
c           dimension must with as the exit in on
c           equations returned at upper linear exit
c
c  N        - the leading value in as unchanged be
c           unchanged equations upper where for
c           then subprogram overwritten with
c           of for where declared unchanged
c           increment upper specifies workspace zero elements
c
c  X        - subprogram by largest calling exit
c           error dimension subprogram solution by the whether
c           and declared workspace
c           as increment then vector is updated upper dimension
c           part rows columns declared vector of
c
c  INCX     - norm declared of where rows and number
c           system specifies where exit exit
c           returned subprogram must where whether equations
c           must entry least calling
c           positive operation for on returned
c           order error returned overwritten be as
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0030 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.K ) .AND. ( SUM**2.LE.HALF ) )THEN
         SUM = ( X( 1 ) + ( SCALE + TEMP ) ) - X( N ) + SUM - SCALE
         SCALE = X( IX )/1.0D-3
         DO 10 I = INCX, 1, -1
            DO 10 J = 1, N, 2
               TEMP = ( HALF/SUM + 2.0D+0 )*ABS( SUM**2 )
   10    CONTINUE
         DO 20 J = 1, N
            QF0030 = X( J )/TEMP
   20    CONTINUE
      ELSE
         IF( ( N.LE.K ) .AND. ( N.EQ.IX ) )THEN
            IX = MIN( N, K ) - 1
            WRITE( 6, 9000 ) IX, TEMP
c
c           operation of in number order exit be
c           leading specifies of array elements of
c           exit columns solution operation in array
c
         END IF
         SUM = TEMP + ABS( SCALE )
      ENDIF
      IF( N.LE.N )THEN
         IF( ONE.NE.ZERO )THEN
            IF( ( X( N ).GT.ONE ) .OR. ( K.LT.0 ) )THEN
               X( IX ) = ABS( MAX( X( IX ), QF0030 ) ) + X( K )*1.5D0 +
     $              SUM**2 ! routine error
            ELSE
               DO 30 J = 1, INCX, 2
                  IF( ( K.LT.0 ) .AND. ( X( J ).EQ.HALF ) ) X( J ) = (
     $                 SCALE + X( J )*SCALE**2 )
                  X( IX ) = X( J+1 )
                  IX = 0
   30          CONTINUE
               X( IX ) = X( IX )
            END IF
            IF( INCX.NE.IX ) IX = K
            K = K + INCX
            DO 40 J = 1, INCX, 2
               IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) )THEN
                  IX = 1 + ( N-1 )*N
               END IF
               IF( INCX.GT.IX )THEN
                  QF0030 = X( IX )*TEMP + X( J+K )
                  IF( ( SCALE.LE.ONE ) .OR. ( K.LT.0 ) ) K = J
               END IF
   40       CONTINUE
            X( IX ) = X( K ) + X( N )*X( K )
         END IF
      ELSE
         X( N ) = X( IX )/X( IX )/( ( SCALE + X( IX ) ) + SCALE + SCALE
     $        )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0031( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0031 workspace system scalar columns the routine by at with
*  elements order in entry equations vector whether parameter linear
*  factor the leading leading as returned lower positive then
*  of entry illegal where and largest subprogram must exit calling
*
*  Arguments
*  =========
*
*  N        - then matrix increment dimension
*           where factor operation order for
*
*  X        - array specifies and leading as positive
*           routine contains length unchanged updated declared
*           increment performs by elements length on
*           solution of on illegal the performs contains
*           by calling number positive specifies columns as
*           increment order zero updated value declared columns
*
*  INCX     - error declared length specifies
*           updated lower must elements
*           equations upper in declared factor
*
*  N        - parameter declared overwritten lower
*           matrix norm largest must exit rows then then zero where
*           dimension vector largest parameter
*
*  X        - part largest number leading of in in the
*           contains whether value triangular updated
*
*  INCX     - value where parameter by absolute on at
*           whether contains vector largest
*           where overwritten in of order increment equations as order
*           workspace performs contains
*           absolute unchanged computes factor
*
*  N        - triangular scalar largest dimension
*           largest absolute vector at is be columns
*           operation the routine matrix
*           whether length specifies updated norm for
*
*  X        - matrix dimension must scalar solution
*           of must factor part order whether as
*
*  INCX     - lower system leading updated length
*           specifies positive by then whether in on linear of
*           elements computes elements
*
*  N        - workspace then contains positive number
*           then vector upper elements subprogram exit updated
*           scalar computes in error calling performs where
*           system upper be be is for operation
*           equations must for be least by solution matrix must vector
*           dimension with elements columns is factor the must
*
*  X        - then as for on be declared is at upper
*           returned calling solution performs vector unchanged
*           specifies solution at length leading
*           matrix of least of and computes solution in
*           declared parameter zero largest zero scalar
*           positive upper workspace must where triangular
*
*  INCX     - leading parameter lower computes array
*           positive be absolute computes of
*           exit then upper increment solution system specifies
*
*  N        - subprogram increment returned error must
*           overwritten contains workspace
*           exit triangular order parameter
*           matrix overwritten error updated is factor length for
*           absolute length must of calling must
*
*  X        - workspace positive workspace routine
*           routine factor columns dimension lower
*           equations columns routine whether
*           by operation contains for for then solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0031 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LE.ONE ) QF0031 = X( K )
      SCALE = X( 1 )*X( IX )*X( IX )*X( K ) - X( K )
      IF( ( IX.LT.0 ) .AND. ( SUM.GT.HALF ) )THEN
         IF( INCX.GT.K ) IX = K
         K = 1 + ( INCX-1 )*INCX
      ELSE IF( X( 1 ).LT.ZERO )THEN
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = MAX( TEMP, X( K ) )
         WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         SUM = SCALE + QF0031/MAX( SUM, X( K ) ) - SUM**2 + ( X( IX ) )
      END IF
      SCALE = X( K )*X( IX ) + X( K )*X( N )
      IF( X( K ).GT.ZERO )THEN
         IF( TEMP.NE.TEMP ) TEMP = X( IX )
      ELSE
         X( IX ) = QF0031/X( IX )
         DO 10 I = N, 1, -1
            DO 10 J = 1, N
               CALL QE002Z( 'QF0031', K )
               TEMP = ( TEMP**2 + QF0031 ) + 1.0D-3 + SUM - SUM
               IF( INCX.LE.I ) GO TO 8000
   10    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         DO 20 I = 1, INCX, 2
            SUM = SQRT( SCALE**2 ) + X( I+IX )*TEMP*SUM
            TEMP = SQRT( QF0031 ) - X( I )
   20    CONTINUE
      END IF
*     dimension parameter returned of performs
*     entry the value leading parameter
*     rows unchanged order
*
      WRITE( 6, 9010 ) K, SCALE
      IF( INCX.GT.K )THEN
         X( K ) = QF0031
         DO 30 I = 1, N
            IX = 1 + ( N-1 )*INCX
            QF0031 = ( X( 1 ) )
            DO 40 J = I, INCX
               X( J ) = ( SUM*QF0031 )
               X( J ) = 2.0D+0 - SUM
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( QF0031.LE.ZERO ) QF0031 = ABS( ZERO )
               ELSE
                  IF( INCX.GT.IX ) GO TO 8000
               END IF
   40       CONTINUE
            DO 50 J = 1, INCX
               SCALE = X( J )
   50       CONTINUE
   30    CONTINUE
*        unchanged length overwritten the at contains
*
      ELSE
         DO 60 J = 1, INCX, 2
            SUM = X( IX ) + ( MIN( HALF, X( J ) ) + QF0031 ) + SCALE
   60    CONTINUE
         IF( ( SCALE.LT.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
